/*
 * Brings the slot flags in line with the room level in two steps. One stores the flags from a
 * server reply; the other picks the slots to unlock from the flags and room level already held,
 * sends one request at a time, and then runs the first step to refresh the flags. Both holders
 * must therefore be filled before the second step starts.
 */
#include "petslots/pet_slot_queue_commands.h"

#include "engine/container/factory.h"
#include "network/queued/player_request_queue_command_define.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petslots/definitions/pet_slot_loaders.h"

namespace GameNetwork {

// The feature's player-request steps are compiled here.
template class PlayerRequestQueueCommand<GetPetSlotStatusCommand,
                                         &GetPetSlotStatusCommand::SendGetPlayerSlotStatusProtocol>;

}  // namespace GameNetwork

namespace GameLogic::PetSlotSystem {

void GetPetSlotStatusQueueCommand::OnReply_(std::shared_ptr<Reply> reply) {
  holder_->SetPetSlotStatus(reply->States);
}

PetSlotAmountRegulatorQueueCommand::PetSlotAmountRegulatorQueueCommand(
    std::shared_ptr<GameNetwork::UnlockPetSlotCommand> unlockPetSlot,
    std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> roomInfo,
    std::shared_ptr<UnlockPetSlotTable> unlockTable,
    std::shared_ptr<GetPetSlotStatusProtocolHolder> slotStatus,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GetPetSlotStatusQueueCommand> getPetSlotStatus)
    : unlockPetSlot_(std::move(unlockPetSlot)),
      roomInfo_(std::move(roomInfo)),
      unlockTable_(std::move(unlockTable)),
      slotStatus_(std::move(slotStatus)),
      accountInfo_(std::move(accountInfo)),
      getPetSlotStatus_(std::move(getPetSlotStatus)) {}

void PetSlotAmountRegulatorQueueCommand::ExecuteCommand() {
  // List and index are reset together so that a second run starts over; with only the index reset,
  // the slots of the earlier run would be sent again.
  unlockSlots_.clear();
  currentIndex_ = 0;
  const int roomLevel = roomInfo_->GetPetRoomLevel();
  for (const auto& row : unlockTable_->GetUnlockPetSlotInformationWithLevel()) {
    // The level bound is inclusive: at room level 3, locked slots whose rows ask for 2 or 3 are
    // taken, and one asking for 4 is not.
    if (!slotStatus_->GetPetSlotStatusBySlotIndex(row.PetSlotIndex) && roomLevel >= row.UnlockPetRoomLevel)
      unlockSlots_.push_back(row.PetSlotIndex);
  }
  SendNext_();
}

void PetSlotAmountRegulatorQueueCommand::SendNext_() {
  // With slots 4 and 5 collected, the first call sends 4, its reply sends 5, and the reply to that
  // falls through to the flag request. An empty list goes there at once.
  if (currentIndex_ < static_cast<int>(unlockSlots_.size())) {
    // The index moves on before the request goes out, so the reply's call finds the next slot and
    // not this one again.
    const int slot = unlockSlots_[currentIndex_++];
    answerSubscription_ = unlockPetSlot_->SendUnlockPetSlotProtocol(accountInfo_->PlayerIdText(), slot,
                                                                    [this](auto) { SendNext_(); });
    return;
  }
  // The end handler is registered before Execute, so it is in place even if the status command
  // ends during that call.
  statusEnd_ = getPetSlotStatus_->RegisterOnEndOfExecuted([this] { End_(); });
  getPetSlotStatus_->Execute();
}

ENGINE_DI_FACTORY(GetPetSlotStatusQueueCommand)
ENGINE_DI_FACTORY(PetSlotAmountRegulatorQueueCommand)

}  // namespace GameLogic::PetSlotSystem
