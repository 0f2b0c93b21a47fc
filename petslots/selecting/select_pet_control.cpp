/*
 * Copies the current pet's level, progress and name from the room model to the panel's presenter.
 * The selection event and the direct call SetCurrentPetExp share one refresh, which asks for the
 * pet anew each time and keeps no copy of its own. SetUp must run first for selections to reach
 * it.
 */
#include "petslots/selecting/select_pet_control.h"

#include "engine/container/factory.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_model.h"
#include "petslots/select_pet_content.h"
#include "petslots/select_pet_presenter.h"

namespace GameLogic::PetSlotSystem {

SelectPetControl::SelectPetControl(std::shared_ptr<SelectPetContent> content,
                                   std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
                                   std::shared_ptr<SelectPetPresenter> presenter,
                                   std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                                   std::shared_ptr<SelectVacancySlotHolder> vacancySlotHolder)
    : selectPetContent_(std::move(content)),
      petRoomModel_(std::move(petRoomModel)),
      selectPetPresenter_(std::move(presenter)),
      petInfoFinder_(std::move(petInfoFinder)),
      selectVacancySlotHolder_(std::move(vacancySlotHolder)) {}

void SelectPetControl::SetUp() {
  // The callback captures this, so the registration is kept in a member of the same object.
  onSelectIndexChanged_ =
      selectPetContent_->RegisterOnSelectIndexChanged([this] { SetSelectedPetStatus_(); });
}

void SelectPetControl::SetCurrentPetExp() { SetSelectedPetStatus_(); }

void SelectPetControl::SetSelectedPetStatus_() {
  const auto pet = petRoomModel_->GetCurrentPetModel();
  selectPetPresenter_->SetPetLevel(pet->GetLevel());
  // A level needing no intimacy shows a full bar rather than dividing by zero.
  const int needed = pet->GetCurrentUpgradeAmount();
  // Intimacy 30 with 120 needed gives 0.25; without the casts the integer division would give 0.
  const float fraction =
      needed > 0 ? static_cast<float>(pet->GetCurrentIntimacy()) / static_cast<float>(needed) : 1.0f;
  selectPetPresenter_->SetLevelProgress(fraction);
  selectPetPresenter_->SetPetName(petInfoFinder_->FindName(pet->GetPetId()));
  // This belongs to the shared refresh, so SetCurrentPetExp drops a selected vacancy slot as well.
  selectVacancySlotHolder_->UnselectVacancySlot();
}

ENGINE_DI_FACTORY(SelectPetControl)
}  // namespace GameLogic::PetSlotSystem
