/*
 * Names the members of the cat, pet slot, level entry and pet room records for the record JSON
 * code, and instantiates the Package base of each request.
 */
#include "network/records/pet_records.h"

#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace GameNetwork {

// IsAwardCreditTimeStop is computed from RoomSlot and so is not listed. RoomSlot -1 means no slot,
// while the default is 0, so a PetState left unfilled counts as standing in a slot.
CATGAME_RECORD_FIELDS(PetState, PetID, Level, CurrentIntimacy, InteractCount, RoomSlot, Apparels)
CATGAME_RECORD_FIELDS(GetPlayerPetListPackage, PlayerID)
template class Package<GetPlayerPetListPackage>;
CATGAME_RECORD_FIELDS(GetPlayerPetListResultPackage, PlayerID, PetStates)
CATGAME_RECORD_FIELDS(AddNewPetPackage, PlayerID, PetID)
template class Package<AddNewPetPackage>;
CATGAME_RECORD_FIELDS(AddNewPetResultPackage, PlayerID, PetID, Result)
CATGAME_RECORD_FIELDS(AddPlayerPetIntimacyPackage, PlayerID, PetID, Intimacy)
template class Package<AddPlayerPetIntimacyPackage>;
CATGAME_RECORD_FIELDS(AddPlayerPetIntimacyResultPackage, PlayerID, PetID, Level, CurrentIntimacy)
CATGAME_RECORD_FIELDS(AddPlayerPetIntimacyCountPackage, PlayerID, PetID)
template class Package<AddPlayerPetIntimacyCountPackage>;
// The request names just the player and cat, with no amount; the resulting InteractCount comes
// from the answer.
CATGAME_RECORD_FIELDS(AddPlayerPetIntimacyCountResultPackage, PlayerID, PetID, InteractCount)
CATGAME_RECORD_FIELDS(EnterLevelPackage, PlayerID, LevelID, ChapterID)
template class Package<EnterLevelPackage>;
// Allow starts as false, so entry counts as refused until an answer sets it; the table and award
// ids start at 0.
CATGAME_RECORD_FIELDS(EnterLevelResultPackage, PlayerID, LevelCredits, MagnificationTableID,
                      NormalAwardTableID, AdditionalAwardTableID, BarAwardID, CoinAwardID, TrainAwardID,
                      FruitAwardID, Allow)
CATGAME_RECORD_FIELDS(UpdatePlayerPetSlotPackage, PlayerID, PetID, RoomSlot)
template class Package<UpdatePlayerPetSlotPackage>;
CATGAME_RECORD_FIELDS(UpdatePlayerPetSlotResultPackage, PlayerID, PetID, RoomSlot)
CATGAME_RECORD_FIELDS(GetPetSlotStatusPackage, PlayerID)
template class Package<GetPetSlotStatusPackage>;
CATGAME_RECORD_FIELDS(GetPetSlotStatusResultPackage, PlayerID, States)
CATGAME_RECORD_FIELDS(UnlockPetSlotPackage, PlayerID, SlotID)
template class Package<UnlockPetSlotPackage>;
// SlotID and Result come back, but not the state of the other slots; those are in the States of
// GetPetSlotStatusResultPackage.
CATGAME_RECORD_FIELDS(UnlockPetSlotResultPackage, PlayerID, SlotID, Result)
CATGAME_RECORD_FIELDS(AddPetRoomEXPPackage, PlayerID, AddEXP)
template class Package<AddPetRoomEXPPackage>;
CATGAME_RECORD_FIELDS(AddPetRoomEXPResultPackage, PlayerID, Level, CurrentEXP)
CATGAME_RECORD_FIELDS(GetPetRoomInfoPackage, PlayerID)
template class Package<GetPetRoomInfoPackage>;
// Has the same members as the AddPetRoomEXP answer, so either one gives the room's level and
// experience.
CATGAME_RECORD_FIELDS(GetPetRoomInfoResultPackage, PlayerID, Level, CurrentEXP)

}  // namespace GameNetwork
