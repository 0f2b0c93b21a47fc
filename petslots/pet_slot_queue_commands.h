#pragma once
// The pet slots' loading steps: slot flags, the pin-ball totals and the slot regulator.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
// The container needs the complete types of the whole graph.
#include "network/commands/pet_commands.h"
#include "network/commands/quest_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::PetSlotSystem {

// The server's per-slot flags (true = unlocked) as last answered; empty until then. Stand-in until the
// slot status lands: nothing stores into it yet.
class GetPetSlotStatusProtocolHolder {
 public:
  void SetPetSlotStatus(std::vector<bool> states) { petSlotStatus_ = std::move(states); }
  std::vector<bool> GetPetSlotStatus() const { return petSlotStatus_; }
  bool GetPetSlotStatusBySlotIndex(int slot) const {
    return petSlotStatus_.at(static_cast<std::size_t>(slot));
  }

 private:
  std::vector<bool> petSlotStatus_;
};
ENGINE_DI_FACTORY_DECL(GetPetSlotStatusProtocolHolder)

// GetPetSlotStatus: keeps the flags, then ends. Stand-in until its feature lands.
class GetPetSlotStatusQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPetSlotStatusCommand,
          &GameNetwork::GetPetSlotStatusCommand::SendGetPlayerSlotStatusProtocol> {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetPetSlotStatusCommand, GameNetwork::AccountInfo,
                                  GetPetSlotStatusProtocolHolder>;
  GetPetSlotStatusQueueCommand(std::shared_ptr<GameNetwork::GetPetSlotStatusCommand> command,
                               std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                               std::shared_ptr<GetPetSlotStatusProtocolHolder> holder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)), holder_(std::move(holder)) {}

 protected:
  void OnReply_(std::shared_ptr<Reply> reply) override { holder_->SetPetSlotStatus(reply->States); }

 private:
  std::shared_ptr<GetPetSlotStatusProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetPetSlotStatusQueueCommand)

// Player/GetPinBallGameRecord. Stand-in until its feature lands: ends on the reply (its holder comes with the
// feature).
class GetPinBallGameRecordQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPinBallGameRecordCommand,
          &GameNetwork::GetPinBallGameRecordCommand::SendGetPinBallGameRecordProtocol> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetPinBallGameRecordQueueCommand)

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
