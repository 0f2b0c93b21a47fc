/*
 * Decides when a cat's coin bubble opens and what happens when its coins are collected. A timer
 * waits out the seconds the cat's model reports, then the model is asked again and the bubble
 * opens or a new timer is armed. Collecting sends a currency request, and its answer restarts the
 * cat's cycle and arms the next timer. The card's collect button takes a similar path for the
 * selected cat and also refreshes the card. Timers advance only inside OnUpdate, and the resets do
 * nothing until StartInvokeOpenBubbleEvent has run.
 */
#include "bubbles/pet_award_credit_event_handler.h"

#include "bubbles/activation/pet_bubble_activation.h"
#include "bubbles/pet_bubble_presenter.h"
#include "engine/container/factory.h"
#include "network/serverdata/server_clock.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/awardcredit/pet_award_credit_time_model.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/selecting/select_pet_credit_presenter.h"
#include "ui/currency/add_currency_handler.h"

namespace GameLogic::PetBubbleSystem {

using GameFramework::Timer::Action;

// Only stores the dependencies; nothing is called on them before SetUp.
PetAwardCreditEventHandler::PetAwardCreditEventHandler(
    std::shared_ptr<PetBubblePresenter> petBubblePresenter,
    std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<PetSlotSystem::PetAwardCreditTable> petAwardCreditTable,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
    std::shared_ptr<PetBubbleActivator> petBubbleActivator,
    std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petInRoomAmountSetting)
    : petBubblePresenter_(std::move(petBubblePresenter)),
      selectPetCreditPresenter_(std::move(selectPetCreditPresenter)),
      petRoomModel_(std::move(petRoomModel)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      petAwardCreditTable_(std::move(petAwardCreditTable)),
      gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)),
      petBubbleActivator_(std::move(petBubbleActivator)),
      petInRoomAmountSetting_(std::move(petInRoomAmountSetting)) {}

PetAwardCreditEventHandler::~PetAwardCreditEventHandler() = default;

void PetAwardCreditEventHandler::SetUp() {
  petBubbleActivator_->SetUp();
  petBubblePresenter_->SetUp();
}

void PetAwardCreditEventHandler::AddTimer_(Action action, float seconds) {
  // During OnUpdate's walk the timer is queued with its full length and handed over afterwards, so
  // the current frame's deltaTime is not taken off it. Outside the walk, as after a tap, it goes
  // straight to the invoker.
  if (walking_) {
    pendingTimers_.push_back({std::move(action), seconds});
    return;
  }
  eventInvoker_.Invoke(action, seconds);
}

void PetAwardCreditEventHandler::ArmSlot_(const PetModelPtr& pet) {
  // Every arming is a timer of its own; only a reset cancels them, all together.
  const int seconds = pet->GetNextChangePetAwardCreditTime(gameDateTimeTempHolder_->GetAccuracyServerTime());
  // The lambda keeps the model alive until the timer is dropped. It captures no slot number:
  // DueCheck_ reads the slot when the timer fires, so a cat that changed slots meanwhile gets its
  // bubble at the new one.
  AddTimer_(Action([this, pet] { DueCheck_(pet); }), static_cast<float>(seconds));
}

void PetAwardCreditEventHandler::DueCheck_(const PetModelPtr& pet) {
  const auto& data = pet->GetAwardCreditRemainData(gameDateTimeTempHolder_->GetAccuracyServerTime());
  // The timer ran on frame time, the model answers by server time, so the two may disagree. If the
  // model still reports 2 s left, no bubble opens and a new timer is armed; an inactive cat is
  // also armed again, so it is looked at later.
  if (data.remainTime != 0 || !pet->IsPetActive()) {
    ArmSlot_(pet);
    return;
  }
  petBubbleActivator_->OpenPetBubble(pet->GetPetSlotIndex(), PetBubbleState::Credit);
}

// Cancels nothing itself: both callers empty the invoker and the queue first, otherwise a cat
// would end up with two timers.
void PetAwardCreditEventHandler::ArmActivePets_() {
  for (const PetModelPtr& pet : petRoomModel_->GetPetModels()) {
    // The null test must come first, as the others go through the pointer. Slot -1 names no bubble
    // that could be closed or opened.
    if (!pet || !pet->IsPetActive() || pet->GetPetSlotIndex() == -1) continue;
    petBubbleActivator_->ClosePetBubble(pet->GetPetSlotIndex(), PetBubbleState::Credit);
    ArmSlot_(pet);
  }
}

void PetAwardCreditEventHandler::StartInvokeOpenBubbleEvent() {
  isLoginFinished_ = true;
  eventInvoker_.CancelAllInvoke();
  // Timers queued during a walk are not yet known to the invoker, so CancelAllInvoke does not
  // reach them; left here, they would be armed after the walk in spite of the reset.
  pendingTimers_.clear();
  ArmActivePets_();
}

void PetAwardCreditEventHandler::ResetBubbleOpenTimeEvent() {
  if (!isLoginFinished_) return;
  eventInvoker_.CancelAllInvoke();
  pendingTimers_.clear();
  // Goes over the slots rather than the cats, so bubbles of slots that ArmActivePets_ skips are
  // closed as well.
  for (int slot = 0; slot < petInRoomAmountSetting_->PetAmount; ++slot)
    petBubbleActivator_->ClosePetBubble(slot, PetBubbleState::Credit);
  ArmActivePets_();
}

void PetAwardCreditEventHandler::ClickPetAwardCreditButtonEvent(int petSlotIndex, PetModelPtr pet) {
  const int remain = pet->GetNextChangePetAwardCreditTime(gameDateTimeTempHolder_->GetAccuracyServerTime());
  // The limit itself does not pay: with 19 s left the tap collects, with 20 s left the bubble
  // closes and waits for a new timer.
  if (remain < gameDeviationTime_) {
    Collect_(petSlotIndex, pet);
    return;
  }
  petBubbleActivator_->ClosePetBubble(petSlotIndex, PetBubbleState::Credit);
  ArmSlot_(pet);
}

void PetAwardCreditEventHandler::Collect_(int petSlotIndex, const PetModelPtr& pet) {
  // The table counts levels from 0 and the model from 1, so a level 1 cat reads entry 0 and a
  // level 5 cat entry 4.
  const int amount = petAwardCreditTable_->GetCredit(pet->GetPetId(), pet->GetLevel() - 1);
  petBubblePresenter_->SetAwardCreditAmount(petSlotIndex, amount);
  petBubblePresenter_->PlayAwardCreditAnimation(petSlotIndex);
  // The cycle restarts only once the grant is answered; a failed grant leaves it as it was.
  addCurrencyHandler_->RegisterOnIncreasedFinished(lifetime_.Guard([this, pet] { ResetPetCycle_(pet); }));
  auto data = std::make_shared<GameUI::AddCurrencyAmountData>();
  data->Coin = amount;
  // Sent after the finished action is registered, so even an answer given during this call finds
  // it.
  addCurrencyHandler_->SendIncreaseCurrencyProtocol(data);
  // Closing waits for the animation's length, not for the grant's answer. A
  // ResetBubbleOpenTimeEvent in between cancels this timer but closes the bubbles itself.
  AddTimer_(Action([this, petSlotIndex] {
              petBubbleActivator_->ClosePetBubble(petSlotIndex, PetBubbleState::Credit);
            }),
            petBubblePresenter_->GetBubbleAnimationDuration());
}

void PetAwardCreditEventHandler::ResetPetCycle_(const PetModelPtr& pet) {
  // Must precede the arming, because ArmSlot_ asks the model for the remaining time and would
  // otherwise get that of the old cycle.
  pet->ResetPetAwardCreditTime(gameDateTimeTempHolder_->GetAccuracyServerTime());
  ArmSlot_(pet);
}

void PetAwardCreditEventHandler::IncreaseImmediatelyCredit(int creditAmount) {
  addCurrencyHandler_->RegisterOnIncreasedFinished(
      lifetime_.Guard([this, creditAmount] { AfterButtonGrant_(creditAmount); }));
  auto data = std::make_shared<GameUI::AddCurrencyAmountData>();
  data->Coin = creditAmount;
  addCurrencyHandler_->SendIncreaseCurrencyProtocol(data);
}

void PetAwardCreditEventHandler::AfterButtonGrant_(int amount) {
  PetModelPtr pet = petRoomModel_->GetCurrentPetModel();
  if (!pet) return;
  selectPetCreditPresenter_->SetEffectAwardCreditAmount(amount);
  ResetPetCycle_(pet);
  petBubbleActivator_->ClosePetBubble(pet->GetPetSlotIndex(), PetBubbleState::Credit);
  // Comes after the cycle's reset, so the card shows the amount and time of the new cycle rather
  // than the one just paid.
  ShowPetAwardCreditRemainTime();
  selectPetCreditPresenter_->OpenAwardCreditEffect();
  AddTimer_(Action([this] { selectPetCreditPresenter_->CloseAwardCreditEffect(); }),
            selectPetCreditPresenter_->GetEffectCloseTime());
}

void PetAwardCreditEventHandler::ResetPetOpenAwardCredit(int petSlotIndex) {
  if (!isLoginFinished_) return;
  petBubbleActivator_->ClosePetBubble(petSlotIndex, PetBubbleState::Credit);
  // A slot without a cat is closed but gets no timer.
  if (PetModelPtr pet = petRoomModel_->GetPetModelBySlotIndex(petSlotIndex)) ArmSlot_(pet);
}

void PetAwardCreditEventHandler::ShowPetAwardCreditRemainTime() {
  PetModelPtr pet = petRoomModel_->GetCurrentPetModel();
  if (!pet) return;
  const auto& data = pet->GetAwardCreditRemainData(gameDateTimeTempHolder_->GetAccuracyServerTime());
  selectPetCreditPresenter_->SetButtonAwardCreditAmount(data.currentAwardCreditAmount);
  selectPetCreditPresenter_->SetAwardCreditRemainTime(data.remainTimeText);
  // The button needs 30 s of the cycle to have passed: at 29 it is disabled, at 30 enabled.
  if (data.passingTime < enableAwardCreditTime_) {
    selectPetCreditPresenter_->DisableAwardCreditButton();
  } else {
    selectPetCreditPresenter_->EnableAwardCreditButton();
  }
  // At 0 the cycle is full and there is nothing left to count down, so the time is hidden.
  if (data.remainTime != 0) {
    selectPetCreditPresenter_->OpenRemainTime();
  } else {
    selectPetCreditPresenter_->CloseRemainTime();
  }
}

void PetAwardCreditEventHandler::OnUpdate(float deltaTime) {
  // Clears walking_ on every way out of the block below, including an exception thrown by a
  // timer's action.
  struct Walk {
    bool& walking;
    explicit Walk(bool& w) : walking(w) { walking = true; }
    ~Walk() { walking = false; }
  };
  {
    Walk walk(walking_);
    eventInvoker_.OnUpdate(deltaTime);
  }
  // Fired and cancelled timers are never armed again (each arming is new): drop them.
  eventInvoker_.RemoveEndedEvents();
  // Runs after the walk has ended, so a timer queued at 0 s fires in the next OnUpdate at the
  // earliest. It calls the invoker directly, and the queue is emptied afterwards so that no timer
  // is handed over twice.
  for (PendingTimer& timer : pendingTimers_) eventInvoker_.Invoke(timer.action, timer.seconds);
  pendingTimers_.clear();
}

ENGINE_DI_FACTORY(PetAwardCreditEventHandler)

}  // namespace GameLogic::PetBubbleSystem
