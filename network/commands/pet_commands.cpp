/*
 * Turns calls about pets, their slots and the pet room into request packages. The pet list, slot
 * status and room info need only the player id and go through SendPlayerRequest_; the other seven
 * methods create a package, fill it and hand it to SendPackage. Nothing here waits for an answer
 * or changes local pet data. Some parameter names differ from the package fields they fill, so the
 * assignments are the place to look up what is sent.
 */
#include "network/commands/pet_commands.h"

#include "engine/container/factory.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_define.h"

namespace GameNetwork {

// The group's commands are compiled here.
template class ProtocolCommand<GetPlayerPetListResultPackage>;
// Ten commands in the header use ten different answer records, and each has its line in this list.
// A new command with a new record extends it.
template class ProtocolCommand<AddNewPetResultPackage>;
template class ProtocolCommand<AddPlayerPetIntimacyResultPackage>;
template class ProtocolCommand<AddPlayerPetIntimacyCountResultPackage>;
template class ProtocolCommand<EnterLevelResultPackage>;
template class ProtocolCommand<UpdatePlayerPetSlotResultPackage>;
template class ProtocolCommand<GetPetSlotStatusResultPackage>;
template class ProtocolCommand<UnlockPetSlotResultPackage>;
template class ProtocolCommand<AddPetRoomEXPResultPackage>;
template class ProtocolCommand<GetPetRoomInfoResultPackage>;

void GetPlayerPetListCommand::SendGetPlayerPetListProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetPlayerPetListPackage>(playerId);
}

// The method name says AddNetPet, while the package and the path are those of AddNewPet; callers
// have to use the name as spelled here.
void AddNewPetCommand::SendAddNetPetProtocol(const std::string& playerId, int petId) {
  auto package = std::make_shared<AddNewPetPackage>();
  package->PlayerID = playerId;
  package->PetID = petId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void AddPlayerPetIntimacyCommand::SendAddPlayerPetIntimacyProtocol(const std::string& playerId, int petId,
                                                                   int addIntimacy) {
  // Intimacy receives the amount to add, not a total: to raise it by 5 the caller passes 5. The
  // present value is neither read nor needed here.
  auto package = std::make_shared<AddPlayerPetIntimacyPackage>();
  package->PlayerID = playerId;
  package->PetID = petId;
  package->Intimacy = addIntimacy;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void AddPlayerPetIntimacyCountCommand::SendAddIntimacyCountProtocol(const std::string& playerId, int petId) {
  // Unlike the intimacy request above, this one carries no amount, so the caller can only say
  // which pet is meant.
  auto package = std::make_shared<AddPlayerPetIntimacyCountPackage>();
  package->PlayerID = playerId;
  package->PetID = petId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// The parameters change names on the way out: petId is sent as ChapterID and petEmotionId as
// LevelID. A call with petId 2 and petEmotionId 7 therefore sends ChapterID 2 and LevelID 7,
// although the package is filled in the opposite order.
void EnterLevelCommand::SendEnterLevelProtocol(const std::string& playerId, int petId, int petEmotionId) {
  auto package = std::make_shared<EnterLevelPackage>();
  package->PlayerID = playerId;
  package->LevelID = petEmotionId;
  package->ChapterID = petId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void UpdatePlayerPetSlotCommand::SendUpdatePlayerPetSlotProtocol(const std::string& playerId, int petId,
                                                                 int roomSlot) {
  // Pet and slot travel together in one request, and both numbers are passed on as given,
  // including zero or negative values.
  auto package = std::make_shared<UpdatePlayerPetSlotPackage>();
  package->PlayerID = playerId;
  package->PetID = petId;
  package->RoomSlot = roomSlot;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetPetSlotStatusCommand::SendGetPlayerSlotStatusProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetPetSlotStatusPackage>(playerId);
}

void UnlockPetSlotCommand::SendUnlockPetSlotProtocol(const std::string& playerId, int slotIndex) {
  // slotIndex becomes SlotID without an offset: index 2 is sent as SlotID 2.
  auto package = std::make_shared<UnlockPetSlotPackage>();
  package->PlayerID = playerId;
  package->SlotID = slotIndex;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void AddPetRoomEXPCommand::SendAddPetRoomEXPProtocol(const std::string& playerId, int addExp) {
  // Only the increase is sent; no level or new total is worked out here.
  auto package = std::make_shared<AddPetRoomEXPPackage>();
  package->PlayerID = playerId;
  package->AddEXP = addExp;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetPetRoomInfoCommand::SendGetPetRoomInfoProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetPetRoomInfoPackage>(playerId);
}

// One line for each ENGINE_DI_FACTORY_DECL in the header, though not in the header's order, so
// compare by name when adding or removing a command.
ENGINE_DI_FACTORY(AddNewPetCommand)
ENGINE_DI_FACTORY(AddPetRoomEXPCommand)
ENGINE_DI_FACTORY(AddPlayerPetIntimacyCommand)
ENGINE_DI_FACTORY(AddPlayerPetIntimacyCountCommand)
ENGINE_DI_FACTORY(EnterLevelCommand)
ENGINE_DI_FACTORY(GetPetRoomInfoCommand)
ENGINE_DI_FACTORY(GetPetSlotStatusCommand)
ENGINE_DI_FACTORY(UnlockPetSlotCommand)
ENGINE_DI_FACTORY(UpdatePlayerPetSlotCommand)
ENGINE_DI_FACTORY(GetPlayerPetListCommand)

}  // namespace GameNetwork
