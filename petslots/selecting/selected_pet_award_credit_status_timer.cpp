/*
 * Repeats a refresh by letting each run book the next one. Start books the first run and opens the
 * gate in OnUpdate, and from then on Refresh_ keeps the chain going.
 */
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"

#include "bubbles/pet_award_credit_event_handler.h"
#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::Timer::Action;

SelectedPetAwardCreditStatusTimer::SelectedPetAwardCreditStatusTimer(
    std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler)
    : petAwardCreditEventHandler_(std::move(petAwardCreditEventHandler)) {}

void SelectedPetAwardCreditStatusTimer::Start() {
  eventInvoker_.Invoke(Action::Of<&SelectedPetAwardCreditStatusTimer::Refresh_>(this),
                       static_cast<float>(saveDuration_));
  enableCount_ = true;
}

void SelectedPetAwardCreditStatusTimer::OnUpdate(float deltaTime) {
  if (enableCount_) eventInvoker_.OnUpdate(deltaTime);
}

void SelectedPetAwardCreditStatusTimer::Refresh_() {
  petAwardCreditEventHandler_->ShowPetAwardCreditRemainTime();
  // Books the next run; without this the refresh would happen once. With saveDuration_ at 1, runs
  // fall about 1, 2 and 3 seconds after Start.
  eventInvoker_.Invoke(Action::Of<&SelectedPetAwardCreditStatusTimer::Refresh_>(this),
                       static_cast<float>(saveDuration_));
}

ENGINE_DI_FACTORY(SelectedPetAwardCreditStatusTimer)
}  // namespace GameLogic::PetSlotSystem
