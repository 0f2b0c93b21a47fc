/*
 * Sends a slot change as one or two round trips that share one request holder and one trigger. The
 * second trip starts from the end callback of the first, because each send overwrites the cat and
 * slot in that holder.
 */
#include "petslots/changing/change_pet_slot_protocol_sender.h"

#include "engine/container/factory.h"
#include "petslots/changing/update_player_pet_slot_request.h"

namespace GameLogic::PetSlotSystem {

ChangePetSlotProtocolSender::ChangePetSlotProtocolSender(
    std::shared_ptr<UpdatePlayerPetSlotRequestPackageHolder> request,
    std::shared_ptr<UpdatePlayerPetSlotCommandTrigger> trigger)
    : request_(std::move(request)), trigger_(std::move(trigger)) {}

void ChangePetSlotProtocolSender::SendChangePetSlotProtocol(const ChangePetSlotInformation& information) {
  // Kept as a member because the callbacks below read it when the answers arrive.
  information_ = information;
  if (information_.SelectPetId == initializePetNumber_) {
    onCancelSend_.Invoke();
    return;
  }
  Send_(information_.SelectPetId, information_.TargetPetSlotIndex, [this] {
    // A target id of -1 means the slot was empty, so one request completes the change.
    if (information_.TargetPetId == initializePetNumber_) {
      onReceived_.Invoke();
      return;
    }
    Send_(information_.TargetPetId, information_.SelectPetSlotIndex, [this] { onReceived_.Invoke(); });
  });
}

void ChangePetSlotProtocolSender::Send_(int petId, int slot, std::function<void()> then) {
  request_->SetPetID(petId);
  request_->SetSlot(slot);
  // Registered before Execute, so the end action is in place whenever the answer comes.
  triggerEnd_ = trigger_->RegisterOnEndEvent(std::move(then));
  trigger_->Execute();
}

ENGINE_DI_FACTORY(ChangePetSlotProtocolSender)

}  // namespace GameLogic::PetSlotSystem
