#pragma once
// Cats, pet slots and the pet room's level. Records of the game server paths of this group.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// One cat of the player.
struct PetState {
  int PetID = 0;
  int Level = 0;
  int CurrentIntimacy = 0;
  int InteractCount = 0;
  int RoomSlot = 0;
  std::vector<int> Apparels;
  // The cat stands in no room slot, so its award credit does not grow.
  bool IsAwardCreditTimeStop() const { return RoomSlot == -1; }
};
CATGAME_RECORD(PetState)

// Request of "GetPlayerPetList".
struct GetPlayerPetListPackage : Package<GetPlayerPetListPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPlayerPetListPackage)

// Answer of "GetPlayerPetList".
struct GetPlayerPetListResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<PetState> PetStates;
};
CATGAME_RECORD(GetPlayerPetListResultPackage)

// Request of "AddNewPet".
struct AddNewPetPackage : Package<AddNewPetPackage> {
  std::string PlayerID;
  int PetID = 0;
};
CATGAME_RECORD(AddNewPetPackage)

// Answer of "AddNewPet".
struct AddNewPetResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int PetID = 0;
  bool Result = false;
};
CATGAME_RECORD(AddNewPetResultPackage)

// Request of "AddPlayerPetIntimacy".
struct AddPlayerPetIntimacyPackage : Package<AddPlayerPetIntimacyPackage> {
  std::string PlayerID;
  int PetID = 0;
  int Intimacy = 0;
};
CATGAME_RECORD(AddPlayerPetIntimacyPackage)

// Answer of "AddPlayerPetIntimacy".
struct AddPlayerPetIntimacyResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int PetID = 0;
  int Level = 0;
  int CurrentIntimacy = 0;
};
CATGAME_RECORD(AddPlayerPetIntimacyResultPackage)

// Request of "AddPlayerPetIntimacyCount".
struct AddPlayerPetIntimacyCountPackage : Package<AddPlayerPetIntimacyCountPackage> {
  std::string PlayerID;
  int PetID = 0;
};
CATGAME_RECORD(AddPlayerPetIntimacyCountPackage)

// Answer of "AddPlayerPetIntimacyCount".
struct AddPlayerPetIntimacyCountResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int PetID = 0;
  int InteractCount = 0;
};
CATGAME_RECORD(AddPlayerPetIntimacyCountResultPackage)

// Request of "EnterLevel".
struct EnterLevelPackage : Package<EnterLevelPackage> {
  std::string PlayerID;
  int LevelID = 0;
  int ChapterID = 0;
};
CATGAME_RECORD(EnterLevelPackage)

// Answer of "EnterLevel".
struct EnterLevelResultPackage : NetProtocolPackage {
  int PlayerID = 0;
  int LevelCredits = 0;
  int MagnificationTableID = 0;
  int NormalAwardTableID = 0;
  int AdditionalAwardTableID = 0;
  int BarAwardID = 0;
  int CoinAwardID = 0;
  int TrainAwardID = 0;
  int FruitAwardID = 0;
  bool Allow = false;
};
CATGAME_RECORD(EnterLevelResultPackage)

// Request of "UpdatePlayerPetSlot".
struct UpdatePlayerPetSlotPackage : Package<UpdatePlayerPetSlotPackage> {
  std::string PlayerID;
  int PetID = 0;
  int RoomSlot = 0;
};
CATGAME_RECORD(UpdatePlayerPetSlotPackage)

// Answer of "UpdatePlayerPetSlot".
struct UpdatePlayerPetSlotResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int PetID = 0;
  int RoomSlot = 0;
};
CATGAME_RECORD(UpdatePlayerPetSlotResultPackage)

// Request of "GetPetSlotStatus".
struct GetPetSlotStatusPackage : Package<GetPetSlotStatusPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPetSlotStatusPackage)

// Answer of "GetPetSlotStatus".
struct GetPetSlotStatusResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<bool> States;
};
CATGAME_RECORD(GetPetSlotStatusResultPackage)

// Request of "UnlockPetSlot".
struct UnlockPetSlotPackage : Package<UnlockPetSlotPackage> {
  std::string PlayerID;
  int SlotID = 0;
};
CATGAME_RECORD(UnlockPetSlotPackage)

// Answer of "UnlockPetSlot".
struct UnlockPetSlotResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int SlotID = 0;
  bool Result = false;
};
CATGAME_RECORD(UnlockPetSlotResultPackage)

// Request of "AddPetRoomEXP".
struct AddPetRoomEXPPackage : Package<AddPetRoomEXPPackage> {
  std::string PlayerID;
  int AddEXP = 0;
};
CATGAME_RECORD(AddPetRoomEXPPackage)

// Answer of "AddPetRoomEXP".
struct AddPetRoomEXPResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int Level = 0;
  int CurrentEXP = 0;
};
CATGAME_RECORD(AddPetRoomEXPResultPackage)

// Request of "GetPetRoomInfo".
struct GetPetRoomInfoPackage : Package<GetPetRoomInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPetRoomInfoPackage)

// Answer of "GetPetRoomInfo".
struct GetPetRoomInfoResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int Level = 0;
  int CurrentEXP = 0;
};
CATGAME_RECORD(GetPetRoomInfoResultPackage)

}  // namespace GameNetwork
