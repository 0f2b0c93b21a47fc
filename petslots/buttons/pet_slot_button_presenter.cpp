/*
 * Keeps one status per room slot and mirrors each change onto that slot's button, so the stored
 * status and the button's look are written together in one private setter. The public status
 * setters end there, and selecting a slot first returns a previously selected one to Activation,
 * so at most one slot is in Select. Pictures, hints, effects and click actions go straight to the
 * button and leave the status alone. The number of slots is fixed at construction, and the view
 * must hold a button for each of them before SetUp runs.
 */
#include "petslots/buttons/pet_slot_button_presenter.h"

#include "engine/container/factory.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/pet_info_finder.h"
#include "petslots/buttons/pet_slot_button_view.h"

namespace GameLogic::PetSlotSystem {

// The amount is read through the parameter while sizing status_, which the class declares before
// amount_, so the pointer has not been moved from yet. It must not be null. A negative PetAmount
// is clamped: -1 gives zero slots.
PetSlotButtonPresenter::PetSlotButtonPresenter(
    std::shared_ptr<PetSlotButtonView> view,
    std::shared_ptr<const PetRoomSystem::PetInRoomAmountSetting> amount,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder)
    : status_(static_cast<std::size_t>(std::max(0, amount->PetAmount)), PetSlotButtonStatus::NoRichCondition),
      view_(std::move(view)),
      amount_(std::move(amount)),
      petInfoFinder_(std::move(petInfoFinder)) {}

void PetSlotButtonPresenter::SetUp() {
  // The vector already holds this status from construction; going through Set_ makes the buttons
  // show it too.
  for (int slot = 0; slot < SlotCount(); ++slot) SetNoRichConditionStatus(slot);
}

void PetSlotButtonPresenter::Set_(int slot, PetSlotButtonStatus status) {
  // at() throws std::out_of_range for an unknown slot, and a negative one becomes a huge index and
  // throws as well, before the button is touched.
  status_.at(static_cast<std::size_t>(slot)) = status;
  PetSlotButton& button = view_->Button(slot);
  // A status added to the enum needs its own case here, or the stored status would change while
  // the button kept its old look.
  switch (status) {
    case PetSlotButtonStatus::NoRichCondition:
      button.SetNoRichConditionStatus();
      break;
    case PetSlotButtonStatus::Lock:
      button.SetLockStatus();
      break;
    case PetSlotButtonStatus::Vacancy:
      button.SetVacancyStatus();
      break;
    case PetSlotButtonStatus::Activation:
      button.SetActivationStatus();
      break;
    case PetSlotButtonStatus::Select:
      button.SetSelectStatus();
      break;
  }
}

void PetSlotButtonPresenter::SetNoRichConditionStatus(int slot) {
  Set_(slot, PetSlotButtonStatus::NoRichCondition);
}
void PetSlotButtonPresenter::SetLockStatus(int slot) { Set_(slot, PetSlotButtonStatus::Lock); }
void PetSlotButtonPresenter::SetVacancyStatus(int slot) { Set_(slot, PetSlotButtonStatus::Vacancy); }
void PetSlotButtonPresenter::SetActivationStatus(int slot) { Set_(slot, PetSlotButtonStatus::Activation); }

void PetSlotButtonPresenter::UnlockToVacancyStatus(int slot) {
  if (GetStatus(slot) == PetSlotButtonStatus::Lock) SetVacancyStatus(slot);
}

void PetSlotButtonPresenter::SetSelectStatus(int slot) {
  // Runs before the new status is set, since afterwards it would turn the new selection back as
  // well. With slot 2 selected, selecting slot 4 puts 2 in Activation and then 4 in Select.
  UnSelectAllActivationButtons();
  Set_(slot, PetSlotButtonStatus::Select);
}

// Acts on slots in Select, whatever the name suggests; locked, vacant and already activated slots
// are passed over.
void PetSlotButtonPresenter::UnSelectAllActivationButtons() {
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (GetStatus(slot) == PetSlotButtonStatus::Select) SetActivationStatus(slot);
  }
}

void PetSlotButtonPresenter::RegisterOnClickNotRichConditionSlotEvent(int slot, Action action) {
  view_->Button(slot).RegisterOnClickNotRichConditionSlotEvent(std::move(action));
}
void PetSlotButtonPresenter::RegisterOnClickActivationSlotEvent(int slot, Action action) {
  view_->Button(slot).RegisterOnClickActivationSlotEvent(std::move(action));
}
void PetSlotButtonPresenter::RegisterOnClickVacancySlotEvent(int slot, Action action) {
  view_->Button(slot).RegisterOnClickVacancySlotEvent(std::move(action));
}
void PetSlotButtonPresenter::RegisterOnClickLockSlotEvent(int slot, Action action) {
  view_->Button(slot).RegisterOnClickLockSlotEvent(std::move(action));
}

void PetSlotButtonPresenter::SetPetSlotButtonDisplay(int petId, int slot) {
  PetSlotButton& button = view_->Button(slot);
  button.SetPetLogoSprite(petInfoFinder_->FindFaceIcon(petId));
  button.SetPetName(petInfoFinder_->FindName(petId));
}

// Looks up id 0 and writes the variety sprite without setting a name, so the slot needs
// SetPetSlotButtonDisplay again when a cat moves in.
void PetSlotButtonPresenter::SetDefaultPetVarietyIcon(int slot) {
  view_->Button(slot).SetPetVarietySprite(petInfoFinder_->FindFaceIcon(0));
}

void PetSlotButtonPresenter::OpenNewApparelHint(int slot) {
  view_->Button(slot).SetNewApparelHintActive(true);
}
void PetSlotButtonPresenter::CloseNewApparelHint(int slot) {
  view_->Button(slot).SetNewApparelHintActive(false);
}
// Plays the effect on the slot's own button and the sound through the shared view. The status does
// not change here; that takes UnlockToVacancyStatus.
void PetSlotButtonPresenter::PlayUnlockEffect(int slot) {
  view_->Button(slot).PlayUnlockEffect();
  view_->PlayUnlockSound();
}

ENGINE_DI_FACTORY(PetSlotButtonPresenter)

}  // namespace GameLogic::PetSlotSystem
