#pragma once
// The pet slots' loading steps: slot flags and the slot regulator.
#include <memory>

#include "engine/container/deps.h"
// The container needs the complete types of the whole graph.
#include "network/commands/pet_commands.h"
#include "network/commands/quest_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::PetSlotSystem {

// GetPetSlotStatus. Stand-in until its feature lands: ends on the reply (its holder comes with the feature).
class GetPetSlotStatusQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPetSlotStatusCommand,
          &GameNetwork::GetPetSlotStatusCommand::SendGetPlayerSlotStatusProtocol> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetPetSlotStatusQueueCommand)

// Unlocks the slots the room level has reached, then refreshes the slot flags. Stand-in until the pet
// slots land: no unlock-slot table yet, so it only refreshes the flags (through its own flags step).
class PetSlotAmountRegulatorQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GetPetSlotStatusQueueCommand>;
  explicit PetSlotAmountRegulatorQueueCommand(std::shared_ptr<GetPetSlotStatusQueueCommand> getPetSlotStatus)
      : getPetSlotStatus_(std::move(getPetSlotStatus)) {}
  void ExecuteCommand() override {
    statusEnd_ = getPetSlotStatus_->RegisterOnEndOfExecuted([this] { End_(); });
    getPetSlotStatus_->Execute();
  }

 private:
  std::shared_ptr<GetPetSlotStatusQueueCommand> getPetSlotStatus_;
  Engine::Subscription statusEnd_;
};
ENGINE_DI_FACTORY_DECL(PetSlotAmountRegulatorQueueCommand)

}  // namespace GameLogic::PetSlotSystem
