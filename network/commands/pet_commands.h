/*
 * Gives each pet request its own command type, so that the answer record and the server path
 * cannot be mixed up at run time. Every command pairs a plain send method, defined in the .cpp,
 * with an overload that takes a callback in addition. That overload passes the plain send as a
 * lambda to SendThenListen_ and returns the subscription to the caller. The inherited constructors
 * take whatever the ProtocolCommand base needs, so the commands hold no fields of their own.
 */
#pragma once
// Path commands: Cats, pet slots and the pet room's level.
#include <memory>
#include <string>
#include <vector>

#include "network/commands/path_command.h"
#include "network/records/pet_records.h"

namespace GameNetwork {

// "GetPlayerPetList".
class GetPlayerPetListCommand : public PathCommand<GetPlayerPetListResultPackage, &WebURL::GetPlayerPetList> {
 public:
  using PathCommand::PathCommand;
  void SendGetPlayerPetListProtocol(const std::string& playerId);
  Engine::Subscription SendGetPlayerPetListProtocol(const std::string& playerId, AnswerAction onAnswer) {
    // The lambda reaches the plain overload through the captured this. Its reference to playerId
    // is good only until this method returns.
    return SendThenListen_([&] { SendGetPlayerPetListProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerPetListCommand)

// "AddNewPet".
class AddNewPetCommand : public PathCommand<AddNewPetResultPackage, &WebURL::AddNewPet> {
 public:
  using PathCommand::PathCommand;
  void SendAddNetPetProtocol(const std::string& playerId, int petId);
  // The extra callback is the only difference from the plain overload; both send the same package
  // for the same pet.
  Engine::Subscription SendAddNetPetProtocol(const std::string& playerId, int petId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendAddNetPetProtocol(playerId, petId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddNewPetCommand)

// "AddPlayerPetIntimacy".
class AddPlayerPetIntimacyCommand
    : public PathCommand<AddPlayerPetIntimacyResultPackage, &WebURL::AddPlayerPetIntimacy> {
 public:
  using PathCommand::PathCommand;
  void SendAddPlayerPetIntimacyProtocol(const std::string& playerId, int petId, int addIntimacy);
  // petId and addIntimacy are both plain ints, so the compiler won't notice a swap: 4, 10 means
  // ten points for pet 4.
  Engine::Subscription SendAddPlayerPetIntimacyProtocol(const std::string& playerId, int petId,
                                                        int addIntimacy, AnswerAction onAnswer) {
    // The number of arguments decides the overload: three select the plain send, while four would
    // call this method again without end.
    return SendThenListen_([&] { SendAddPlayerPetIntimacyProtocol(playerId, petId, addIntimacy); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPlayerPetIntimacyCommand)

// "AddPlayerPetIntimacyCount".
class AddPlayerPetIntimacyCountCommand
    : public PathCommand<AddPlayerPetIntimacyCountResultPackage, &WebURL::AddPlayerPetIntimacyCount> {
 public:
  using PathCommand::PathCommand;
  void SendAddIntimacyCountProtocol(const std::string& playerId, int petId);
  // Takes no amount, in contrast to SendAddPlayerPetIntimacyProtocol; the two commands have
  // different paths and answer records and can't stand in for each other.
  Engine::Subscription SendAddIntimacyCountProtocol(const std::string& playerId, int petId,
                                                    AnswerAction onAnswer) {
    return SendThenListen_([&] { SendAddIntimacyCountProtocol(playerId, petId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPlayerPetIntimacyCountCommand)

// "EnterLevel".
class EnterLevelCommand : public PathCommand<EnterLevelResultPackage, &WebURL::EnterLevel> {
 public:
  using PathCommand::PathCommand;
  // The pet comes first and the emotion second, although they leave as ChapterID and LevelID; the
  // .cpp holds that mapping.
  void SendEnterLevelProtocol(const std::string& playerId, int petId, int petEmotionId);
  Engine::Subscription SendEnterLevelProtocol(const std::string& playerId, int petId, int petEmotionId,
                                              AnswerAction onAnswer) {
    return SendThenListen_([&] { SendEnterLevelProtocol(playerId, petId, petEmotionId); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(EnterLevelCommand)

// "UpdatePlayerPetSlot".
class UpdatePlayerPetSlotCommand
    : public PathCommand<UpdatePlayerPetSlotResultPackage, &WebURL::UpdatePlayerPetSlot> {
 public:
  using PathCommand::PathCommand;
  void SendUpdatePlayerPetSlotProtocol(const std::string& playerId, int petId, int roomSlot);
  Engine::Subscription SendUpdatePlayerPetSlotProtocol(const std::string& playerId, int petId, int roomSlot,
                                                       AnswerAction onAnswer) {
    // The int arguments are captured by reference as well, so the lambda sees the parameters of
    // this very call and must not be kept for later.
    return SendThenListen_([&] { SendUpdatePlayerPetSlotProtocol(playerId, petId, roomSlot); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(UpdatePlayerPetSlotCommand)

// "GetPetSlotStatus".
class GetPetSlotStatusCommand : public PathCommand<GetPetSlotStatusResultPackage, &WebURL::GetPetSlotStatus> {
 public:
  using PathCommand::PathCommand;
  // The method says PlayerSlotStatus where the class says PetSlotStatus; the request is the one
  // for pet slots and names only the player, not a single slot.
  void SendGetPlayerSlotStatusProtocol(const std::string& playerId);
  Engine::Subscription SendGetPlayerSlotStatusProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetPlayerSlotStatusProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPetSlotStatusCommand)

// "UnlockPetSlot".
class UnlockPetSlotCommand : public PathCommand<UnlockPetSlotResultPackage, &WebURL::UnlockPetSlot> {
 public:
  using PathCommand::PathCommand;
  void SendUnlockPetSlotProtocol(const std::string& playerId, int slotIndex);
  // Takes a slot but no pet, since unlocking is separate from placing a pet, which goes through
  // UpdatePlayerPetSlotCommand.
  Engine::Subscription SendUnlockPetSlotProtocol(const std::string& playerId, int slotIndex,
                                                 AnswerAction onAnswer) {
    return SendThenListen_([&] { SendUnlockPetSlotProtocol(playerId, slotIndex); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(UnlockPetSlotCommand)

// "AddPetRoomEXP".
class AddPetRoomEXPCommand : public PathCommand<AddPetRoomEXPResultPackage, &WebURL::AddPetRoomEXP> {
 public:
  using PathCommand::PathCommand;
  void SendAddPetRoomEXPProtocol(const std::string& playerId, int addExp);
  // addExp is an amount to add. The new state of the room is not returned by this call; an answer
  // reaches the caller only through onAnswer.
  Engine::Subscription SendAddPetRoomEXPProtocol(const std::string& playerId, int addExp,
                                                 AnswerAction onAnswer) {
    return SendThenListen_([&] { SendAddPetRoomEXPProtocol(playerId, addExp); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPetRoomEXPCommand)

// "GetPetRoomInfo".
class GetPetRoomInfoCommand : public PathCommand<GetPetRoomInfoResultPackage, &WebURL::GetPetRoomInfo> {
 public:
  using PathCommand::PathCommand;
  void SendGetPetRoomInfoProtocol(const std::string& playerId);
  Engine::Subscription SendGetPetRoomInfoProtocol(const std::string& playerId, AnswerAction onAnswer) {
    // Moving onAnswer hands over the callback without copying it; the parameter must not be used
    // after this.
    return SendThenListen_([&] { SendGetPetRoomInfoProtocol(playerId); }, std::move(onAnswer));
  }
};
// Each command in this header ends with such a declaration, matched by a factory line in the .cpp.
ENGINE_DI_FACTORY_DECL(GetPetRoomInfoCommand)

}  // namespace GameNetwork
