/*
 * Opens one conversation bubble per run of a timer and remembers the slot it was put on.
 * StartTimer closes the remembered bubble, then Arm_ picks the delay and the opening method from
 * the tutorial state, and OnUpdate must be called with the frame time for the wait to run down.
 * The opening methods store the slot but do not arm again, so another bubble needs another
 * StartTimer. RegulateRemainTime replaces the pending wait with one worked out from the stored
 * device time.
 */
#include "bubbles/activation/repeat_open_pet_bubble_game_handler.h"

#include <chrono>
#include <cmath>

#include "bubbles/activation/pet_bubble_activation.h"
#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "tutorial/tutorial_services.h"

namespace GameLogic::PetBubbleSystem {

using GameFramework::Timer::Action;

RepeatOpenPetBubbleGameHandler::RepeatOpenPetBubbleGameHandler(
    std::shared_ptr<PetBubbleActivator> activator, std::shared_ptr<PetBubbleGameSetting> setting,
    std::shared_ptr<TutorialSystem::SequenceConversationContent> tutorialContent,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<TutorialSystem::TutorialProgressChecker> tutorialChecker,
    std::shared_ptr<Engine::Random> random, std::shared_ptr<Engine::Runtime> runtime)
    : activator_(std::move(activator)),
      setting_(std::move(setting)),
      tutorialContent_(std::move(tutorialContent)),
      petList_(std::move(petList)),
      tutorialChecker_(std::move(tutorialChecker)),
      random_(std::move(random)),
      runtime_(std::move(runtime)) {}

void RepeatOpenPetBubbleGameHandler::StartTimer() {
  // Drop the pending call first, so a restart cannot leave two openings queued.
  eventInvoker_.CancelAllInvoke();
  if (currentTriggerPetSlotIndex_ != emptyPetSlotIndex_)
    activator_->ClosePetBubble(currentTriggerPetSlotIndex_, PetBubbleState::Conversation);
  // Must be free before the timer fires, since OpenRegular_ returns early while a slot is held.
  currentTriggerPetSlotIndex_ = emptyPetSlotIndex_;
  Arm_();
}

int RepeatOpenPetBubbleGameHandler::Duration_() const {
  return tutorialChecker_->IsPlayerInConversationTutorial() ? tutorialContent_->ConversationAppearDuration
                                                            : setting_->BubbleAppearDurationTime;
}

void RepeatOpenPetBubbleGameHandler::Arm_() {
  const bool tutorial = tutorialChecker_->IsPlayerInConversationTutorial();
  const int delay = Duration_();
  // The due time is kept on the device clock as well, because the invoker only counts the
  // deltaTime it is given.
  nextOpenBubbleTime_ = GameNetwork::DeviceLocalNow(runtime_->GetClock()) + std::chrono::seconds(delay);
  if (tutorial) {
    eventInvoker_.Invoke(Action::Of<&RepeatOpenPetBubbleGameHandler::OpenTutorial_>(this),
                         static_cast<float>(delay));
  } else {
    eventInvoker_.Invoke(Action::Of<&RepeatOpenPetBubbleGameHandler::OpenRegular_>(this),
                         static_cast<float>(delay));
  }
}

void RepeatOpenPetBubbleGameHandler::OpenRegular_() {
  if (currentTriggerPetSlotIndex_ != emptyPetSlotIndex_) return;  // one conversation bubble at a time
  const std::vector<int> slots = petList_->GetActivationSlotIndex();
  // No cat in a slot: nothing opens; the timer waits for its next start.
  if (slots.empty()) return;
  // Relies on the integer Range leaving out its upper bound: three slots must give 0, 1 or 2.
  const int pick = random_->Range(0, static_cast<int>(slots.size()));
  currentTriggerPetSlotIndex_ = slots[static_cast<std::size_t>(pick)];
  activator_->OpenPetBubble(currentTriggerPetSlotIndex_, PetBubbleState::Conversation);
}

void RepeatOpenPetBubbleGameHandler::OpenTutorial_() {
  // Takes slot 0 without asking the pet list and without the check for a slot already held.
  currentTriggerPetSlotIndex_ = 0;
  activator_->OpenPetBubble(0, PetBubbleState::Conversation);
}

// The due time stays stored, so a later RegulateRemainTime arms again from it.
void RepeatOpenPetBubbleGameHandler::StopTimer() { eventInvoker_.CancelAllInvoke(); }

void RepeatOpenPetBubbleGameHandler::RegulateRemainTime() {
  eventInvoker_.CancelAllInvoke();
  const Action open = Action::Of<&RepeatOpenPetBubbleGameHandler::OpenRegular_>(this);
  const auto now = GameNetwork::DeviceLocalNow(runtime_->GetClock());
  // An unset due time lies before any clock reading.
  if (nextOpenBubbleTime_ <= now) {
    // Overdue, so it opens within this call instead of through the invoker.
    OpenRegular_();
    return;
  }
  const double remain = std::chrono::duration<double>(nextOpenBubbleTime_ - now).count();
  // For a wait of 60 seconds, 12.7 seconds left arms 12, while 200 seconds left arms 60.
  const int duration = Duration_();
  // A due time further away than one wait means the device clock went back.
  const float delay =
      duration < remain ? static_cast<float>(duration) : static_cast<float>(std::trunc(remain));
  eventInvoker_.Invoke(open, delay);
}

void RepeatOpenPetBubbleGameHandler::OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(RepeatOpenPetBubbleGameHandler)

}  // namespace GameLogic::PetBubbleSystem
