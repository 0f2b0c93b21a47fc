#pragma once
// The pet slots' loading steps: slot flags and the slot regulator.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "network/commands/pet_commands.h"
#include "network/queued/player_request_queue_command.h"
#include "network/records/pet_records.h"
#include "petslots/get_pet_slot_status_protocol_holder.h"

namespace GameLogic::PetRoomSystem {
class GetPetRoomInfoProtocolHolder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {

class UnlockPetSlotTable;

// GetPetSlotStatus: stores the slot flags, then ends.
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
  void OnReply_(std::shared_ptr<Reply> reply) override;

 private:
  std::shared_ptr<GetPetSlotStatusProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetPetSlotStatusQueueCommand)

// At login: unlocks, one request after the other, every slot the room level has reached and the server
// still has locked, then fetches the slot flags again and ends when they are stored. The unlock replies
// are not read: each one only sends the next.
class PetSlotAmountRegulatorQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject =
      Engine::DI::Deps<GameNetwork::UnlockPetSlotCommand, PetRoomSystem::GetPetRoomInfoProtocolHolder,
                       UnlockPetSlotTable, GetPetSlotStatusProtocolHolder, GameNetwork::AccountInfo,
                       GetPetSlotStatusQueueCommand>;
  PetSlotAmountRegulatorQueueCommand(std::shared_ptr<GameNetwork::UnlockPetSlotCommand> unlockPetSlot,
                                     std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> roomInfo,
                                     std::shared_ptr<UnlockPetSlotTable> unlockTable,
                                     std::shared_ptr<GetPetSlotStatusProtocolHolder> slotStatus,
                                     std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                                     std::shared_ptr<GetPetSlotStatusQueueCommand> getPetSlotStatus);
  void ExecuteCommand() override;

 private:
  void SendNext_();

  std::shared_ptr<GameNetwork::UnlockPetSlotCommand> unlockPetSlot_;
  std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> roomInfo_;
  std::shared_ptr<UnlockPetSlotTable> unlockTable_;
  std::shared_ptr<GetPetSlotStatusProtocolHolder> slotStatus_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GetPetSlotStatusQueueCommand> getPetSlotStatus_;
  std::vector<int> unlockSlots_;
  int currentIndex_ = 0;
  Engine::Subscription statusEnd_;
};
ENGINE_DI_FACTORY_DECL(PetSlotAmountRegulatorQueueCommand)

}  // namespace GameLogic::PetSlotSystem
