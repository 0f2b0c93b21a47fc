/*
 * Connects the slot buttons to what a click should do for each slot status, and updates the
 * activity buttons once a pet is selected. Clicks pass through a wrapper that drops them during a
 * drag. An occupied slot goes on to the selection handler, and the other statuses go to listeners
 * registered from outside. The handler's select event leads back to OnSelected_, for clicks and
 * for direct SelectPet calls alike.
 */
#include "petslots/selecting/select_pet_facade.h"

#include "apparel/apparel_initializers.h"
#include "bubbles/pet_award_credit_event_handler.h"
#include "engine/container/factory.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/rolling_pet_presenter.h"
#include "petslots/select_pet_presenter.h"
#include "petslots/selecting/select_pet_handler.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::PetSlotSystem {

SelectPetFacade::SelectPetFacade(
    std::shared_ptr<const PetRoomSystem::PetInRoomAmountSetting> amount,
    std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter,
    std::shared_ptr<RollingPetPresenter> rollingPetPresenter,
    std::shared_ptr<SelectPetHandler> selectPetHandler,
    std::shared_ptr<SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<GameUI::SelectPetEscapeObserver> selectPetEscapeObserver,
    std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler,
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel)
    : amount_(std::move(amount)),
      petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
      rollingPetPresenter_(std::move(rollingPetPresenter)),
      selectPetHandler_(std::move(selectPetHandler)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      selectPetEscapeObserver_(std::move(selectPetEscapeObserver)),
      activityButtonPresenter_(std::move(activityButtonPresenter)),
      petAwardCreditEventHandler_(std::move(petAwardCreditEventHandler)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      petRoomModel_(std::move(petRoomModel)) {}

void SelectPetFacade::SetUp() {
  petSlotButtonPresenter_->SetUp();
  rollingPetPresenter_->SetUp();
  // Slots count from 0, so a PetAmount of 5 registers slots 0 to 4. Each slot gets a callback for
  // all four statuses up front, so a later change of status needs no new registration here.
  for (int slot = 0; slot < amount_->PetAmount; ++slot) {
    petSlotButtonPresenter_->RegisterOnClickNotRichConditionSlotEvent(
        slot, Click_(slot, &SelectPetFacade::ClickNotRichCondition_));
    petSlotButtonPresenter_->RegisterOnClickLockSlotEvent(slot, Click_(slot, &SelectPetFacade::ClickLock_));
    petSlotButtonPresenter_->RegisterOnClickVacancySlotEvent(slot,
                                                             Click_(slot, &SelectPetFacade::ClickVacancy_));
    petSlotButtonPresenter_->RegisterOnClickActivationSlotEvent(
        slot, Click_(slot, &SelectPetFacade::ClickActivation_));
  }
  // Registered once for the whole strip, not per slot, because the select event carries no slot
  // number.
  onSelect_ = selectPetHandler_->RegisterOnSelectEvent([this] { OnSelected_(); });
}

void SelectPetFacade::SelectPet(int slot) { selectPetHandler_->SelectPet(slot); }

void SelectPetFacade::StayDownAnimation() { selectPetPresenter_->StayDownAnimation(); }

void SelectPetFacade::OnUpdate(float deltaTime) { rollingPetPresenter_->OnUpdate(deltaTime); }

// Binds a slot and a member function into the argument-free callback that the buttons take. The
// closure holds a plain this, so the facade has to outlive the registrations.
std::function<void()> SelectPetFacade::Click_(int slot, void (SelectPetFacade::*click)(int)) {
  return [this, slot, click] {
    // Tested when the click arrives, not when it is registered, so that letting go of a dragged
    // strip over a button doesn't count as a click on it.
    if (rollingPetPresenter_->PlayerIsDragging()) return;
    (this->*click)(slot);
  };
}

void SelectPetFacade::ClickActivation_(int slot) {
  selectPetPresenter_->PlayClickPetButtonSound();
  // The select event is raised inside this call, so OnSelected_ is reached before the escape
  // observer is told.
  selectPetHandler_->SelectPet(slot);
  selectPetEscapeObserver_->OnSelectPetEvent();
}

// By this point the handler has stored the new pet id and slot, so the remaining time and the hint
// are refreshed after the selection has changed.
void SelectPetFacade::OnSelected_() {
  activityButtonPresenter_->Open();
  petAwardCreditEventHandler_->ShowPetAwardCreditRemainTime();
  // The new-apparel hint is set on both branches; otherwise the state left by the previously
  // selected pet would remain.
  if (newApparelHintStatusHandler_->IsPetUseAllApparels(petRoomModel_->GetCurrentPetModel()->GetPetId()))
    activityButtonPresenter_->CloseNewApparelHint();
  else
    activityButtonPresenter_->OpenNewApparelHint();
}

ENGINE_DI_FACTORY(SelectPetFacade)
}  // namespace GameLogic::PetSlotSystem
