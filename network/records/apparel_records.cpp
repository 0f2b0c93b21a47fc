/*
 * Names, for the record JSON code, the members of the apparel, treasure and ad records, and
 * explicitly instantiates the Package base of each request. The instantiation emits the template's
 * members in this translation unit, which is why the two define headers are included here. Answers
 * derive from the plain NetProtocolPackage and need no such line.
 */
#include "network/records/apparel_records.h"

#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace GameNetwork {

// Element type of PetItemList below; TreasureAward has no list because its values travel as
// separate members of AddTreasureAwardPackage.
CATGAME_RECORD_FIELDS(PetItemDefine, ItemType, ItemID)
CATGAME_RECORD_FIELDS(GetSpecificPlayerPetApparelsPackage, PlayerID, PetID)
template class Package<GetSpecificPlayerPetApparelsPackage>;
CATGAME_RECORD_FIELDS(GetSpecificPlayerPetApparelsResultPackage, PlayerID, PetID, PetItemList)
CATGAME_RECORD_FIELDS(SwitchPlayerPetApparelsPackage, PlayerID, PetID, Apparels)
template class Package<SwitchPlayerPetApparelsPackage>;
// Result starts as false, so an answer that was never filled in reads as a refusal.
CATGAME_RECORD_FIELDS(SwitchPlayerPetApparelsResultPackage, PlayerID, PetID, Apparels, Result)
CATGAME_RECORD_FIELDS(AddPlayerPetOwnedApparelsPackage, PlayerID, PetID, ItemType, ItemID)
template class Package<AddPlayerPetOwnedApparelsPackage>;
CATGAME_RECORD_FIELDS(AddPlayerPetOwnedApparelsResultPackage, PlayerID, PetID, ItemType, ItemID, Result)
CATGAME_RECORD_FIELDS(AddPlayerPetItemsAndCurrencyPackage, PlayerID, PetID, Apparels, Credits, Diamonds)
template class Package<AddPlayerPetItemsAndCurrencyPackage>;
CATGAME_RECORD_FIELDS(AddPlayerPetItemsAndCurrencyResultPackage, PlayerID, PetID, Apparels, Credits, Diamonds,
                      Result)
CATGAME_RECORD_FIELDS(GetPetsWithSpecificApparelPackage, PlayerID, ApparelID)
template class Package<GetPetsWithSpecificApparelPackage>;
CATGAME_RECORD_FIELDS(GetPetsWithSpecificApparelResultPackage, PlayerID, ApparelID, Pets)
CATGAME_RECORD_FIELDS(AddTreasureAwardPackage, PlayerID, TreasureItemType, PetID, ItemType, ItemID,
                      TreasureItemCount)
template class Package<AddTreasureAwardPackage>;
// The award itself is not repeated in this answer, so the caller has to keep what it asked for
// until Result arrives.
CATGAME_RECORD_FIELDS(AddTreasureAwardResultPackage, PlayerID, Result)
CATGAME_RECORD_FIELDS(GetAdSettingPackage, PlayerID)
template class Package<GetAdSettingPackage>;
CATGAME_RECORD_FIELDS(GetAdSettingResultPackage, PlayerID, VungleAdCount, GoogleAdCount)

}  // namespace GameNetwork
