/*
 * Plays the unlock show for a list of slots by scheduling its steps up front on a timer.
 * PerformanceUnlockSlot puts up the block, rolls to the right page if needed and queues the
 * effects, the vacant states and the closing step. OnUpdate then carries them out, and the closing
 * step lifts the block and tells the listener.
 */
#include "petslots/unlocking/unlock_pet_slot_performer.h"

#include "engine/container/factory.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/pet_slot_queue_commands.h"
#include "petslots/rolling_pet_presenter.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::Timer::Action;

UnlockPetSlotPerformer::UnlockPetSlotPerformer(
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<RollingPetPresenter> rollingPetPresenter,
    std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter,
    std::shared_ptr<GetPetSlotStatusProtocolHolder> petSlotStatusHolder)
    : petRoomBlock_(std::move(petRoomBlock)),
      rollingPetPresenter_(std::move(rollingPetPresenter)),
      petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
      petSlotStatusHolder_(std::move(petSlotStatusHolder)) {}

void UnlockPetSlotPerformer::PerformanceUnlockSlot(const std::vector<int>& unlockSlots) {
  if (unlockSlots.empty()) return;
  petRoomBlock_->Show();
  lastIndex_ = unlockSlots.back();
  startTime_ = 0.0f;
  // Only the last slot decides the page. If it is on another one, the effects wait 0.5 s for the
  // roll.
  if (!rollingPetPresenter_->IsMoveSamePage(lastIndex_)) {
    startTime_ = delayStartTime;
    rollingPetPresenter_->PerformanceRollingPageAnimation(lastIndex_);
  }
  for (std::size_t i = 0; i < unlockSlots.size(); ++i) {
    const int slot = unlockSlots[i];
    // For slots 3, 4 and 5 after a page roll, the effects start at 0.5, 0.8 and 1.1 s and the
    // buttons turn vacant at 2.5, 2.8 and 3.1 s; the show also ends at 3.1 s.
    const float effectTime = startTime_ + static_cast<float>(i) * delayUnlockTime;
    // Each step is an action of its own, so the steps of one show do not re-arm each other.
    eventInvoker_.Invoke(Action([this, slot] { petSlotButtonPresenter_->PlayUnlockEffect(slot); }),
                         effectTime);
    eventInvoker_.Invoke(Action([this, slot] { petSlotButtonPresenter_->SetVacancyStatus(slot); }),
                         effectTime + unlockAnimTime);
  }
  // When the last slot's effect ends: start + n x 0.3 s + (2 - 0.3) s, summed like that slot's own steps.
  const float lastEffectTime = startTime_ + static_cast<float>(unlockSlots.size() - 1) * delayUnlockTime;
  eventInvoker_.Invoke(Action::Of<&UnlockPetSlotPerformer::EndPerformance_>(this),
                       lastEffectTime + unlockAnimTime);
}

// The listener is told last, when the next lock is set and the block is gone.
void UnlockPetSlotPerformer::EndPerformance_() {
  const int flags = static_cast<int>(petSlotStatusHolder_->GetPetSlotStatus().size());
  if (lastIndex_ < flags - 1) petSlotButtonPresenter_->SetLockStatus(lastIndex_ + 1);
  petRoomBlock_->Hide();
  onPerformanceEndEvent_.Invoke();
}

ENGINE_DI_FACTORY(UnlockPetSlotPerformer)

}  // namespace GameLogic::PetSlotSystem
