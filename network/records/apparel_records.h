#pragma once
// Apparel, treasure awards and ad settings. Records of the game server paths of this group.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// One owned apparel of a cat.
struct PetItemDefine {
  int ItemType = 0;
  int ItemID = 0;
};
CATGAME_RECORD(PetItemDefine)

// One treasure prize (0 coins, 1 diamonds, 2 an item, 3 an apparel); sent field by field, never whole.
struct TreasureAward {
  int TreasureItemType = 0;
  int ItemType = 0;
  int ItemID = 0;
  int TreasureItemCount = 0;
  int SelectPetId = 0;
};

// Request of "GetSpecificPlayerPetApparels".
struct GetSpecificPlayerPetApparelsPackage : Package<GetSpecificPlayerPetApparelsPackage> {
  std::string PlayerID;
  int PetID = 0;
};
CATGAME_RECORD(GetSpecificPlayerPetApparelsPackage)

// Answer of "GetSpecificPlayerPetApparels".
struct GetSpecificPlayerPetApparelsResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int PetID = 0;
  std::vector<PetItemDefine> PetItemList;
};
CATGAME_RECORD(GetSpecificPlayerPetApparelsResultPackage)

// Request of "SwitchPlayerPetApparels".
struct SwitchPlayerPetApparelsPackage : Package<SwitchPlayerPetApparelsPackage> {
  std::string PlayerID;
  int PetID = 0;
  std::vector<int> Apparels;
};
CATGAME_RECORD(SwitchPlayerPetApparelsPackage)

// Answer of "SwitchPlayerPetApparels".
struct SwitchPlayerPetApparelsResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int PetID = 0;
  std::vector<int> Apparels;
  bool Result = false;
};
CATGAME_RECORD(SwitchPlayerPetApparelsResultPackage)

// Request of "AddPlayerPetOwnedApparels".
struct AddPlayerPetOwnedApparelsPackage : Package<AddPlayerPetOwnedApparelsPackage> {
  std::string PlayerID;
  int PetID = 0;
  int ItemType = 0;
  int ItemID = 0;
};
CATGAME_RECORD(AddPlayerPetOwnedApparelsPackage)

// Answer of "AddPlayerPetOwnedApparels".
struct AddPlayerPetOwnedApparelsResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int PetID = 0;
  int ItemType = 0;
  int ItemID = 0;
  bool Result = false;
};
CATGAME_RECORD(AddPlayerPetOwnedApparelsResultPackage)

// Request of "AddPlayerPetItemsAndCurrency".
struct AddPlayerPetItemsAndCurrencyPackage : Package<AddPlayerPetItemsAndCurrencyPackage> {
  std::string PlayerID;
  int PetID = 0;
  std::vector<int> Apparels;
  int Credits = 0;
  int Diamonds = 0;
};
CATGAME_RECORD(AddPlayerPetItemsAndCurrencyPackage)

// Answer of "AddPlayerPetItemsAndCurrency".
struct AddPlayerPetItemsAndCurrencyResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int PetID = 0;
  std::vector<int> Apparels;
  int Credits = 0;
  int Diamonds = 0;
  bool Result = false;
};
CATGAME_RECORD(AddPlayerPetItemsAndCurrencyResultPackage)

// Request of "GetPetsWithSpecificApparel".
struct GetPetsWithSpecificApparelPackage : Package<GetPetsWithSpecificApparelPackage> {
  std::string PlayerID;
  int ApparelID = 0;
};
CATGAME_RECORD(GetPetsWithSpecificApparelPackage)

// Answer of "GetPetsWithSpecificApparel".
struct GetPetsWithSpecificApparelResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int ApparelID = 0;
  std::vector<int> Pets;
};
CATGAME_RECORD(GetPetsWithSpecificApparelResultPackage)

// Request of "AddTreasureAward".
struct AddTreasureAwardPackage : Package<AddTreasureAwardPackage> {
  std::string PlayerID;
  int TreasureItemType = 0;
  int PetID = 0;
  int ItemType = 0;
  int ItemID = 0;
  int TreasureItemCount = 0;
};
CATGAME_RECORD(AddTreasureAwardPackage)

// Answer of "AddTreasureAward".
struct AddTreasureAwardResultPackage : NetProtocolPackage {
  std::string PlayerID;
  bool Result = false;
};
CATGAME_RECORD(AddTreasureAwardResultPackage)

// Request of "GetAdSetting".
struct GetAdSettingPackage : Package<GetAdSettingPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetAdSettingPackage)

// Answer of "GetAdSetting".
struct GetAdSettingResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int VungleAdCount = 0;
  int GoogleAdCount = 0;
};
CATGAME_RECORD(GetAdSettingResultPackage)

}  // namespace GameNetwork
