/*
 * Keeps the room's cats in parallel lists indexed by slot and passes calls on to the cat in that
 * slot. Create has the state factory build the cats and then copies its lists; a template change
 * copies the customizers and animator presenters again. Until Create has run there are no slots,
 * and slot lookups throw.
 */
#include "petroom/views/composite_pet_view_container.h"

#include <fmt/format.h>

#include "apparel/customize/pet_customize.h"
#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/pet_info_finder.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_state_factory.h"

namespace GameLogic::PetRoomSystem {

CompositePetViewContainer::CompositePetViewContainer(std::shared_ptr<PetInfoFinder> petInfoFinder,
                                                     std::shared_ptr<PetStateFactory> petStateFactory)
    : petInfoFinder_(std::move(petInfoFinder)), petStateFactory_(std::move(petStateFactory)) {}

void CompositePetViewContainer::Create(int totalPetAmount) {
  // The container and the factory are single instances of the scene.
  petStateFactory_->RegisterOnPetTemplateChangeEvent([this] { Refresh_(); });
  petStateFactory_->CreatePet(totalPetAmount);
  petPresenters_ = petStateFactory_->GetPetPresenters();
  Refresh_();
}

// The pet presenters are not fetched again: they stay the same objects through a template change,
// while these two lists would otherwise keep entries from before it.
void CompositePetViewContainer::Refresh_() {
  petCustomizes_ = petStateFactory_->GetPetCustomizes();
  petAnimatorPresenters_ = petStateFactory_->GetPetAnimatorPresenters();
}

void CompositePetViewContainer::OnUpdate(float deltaTime) {
  for (const auto& presenter : petPresenters_) presenter->OnUpdate(deltaTime);
}

void CompositePetViewContainer::CheckSlot_(int slot) const {
  // With 4 cats, slots 0 to 3 pass and slot 4 throws with the text "0..3". The check must come
  // before the cast to size_t, which would turn -1 into a huge index.
  if (slot < 0 || slot >= GetPetAmount())
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("pet slot {} is outside the room's 0..{}", slot, GetPetAmount() - 1));
}

std::shared_ptr<PetPresenter> CompositePetViewContainer::GetPetOfSlotIndex(int slot) const {
  CheckSlot_(slot);
  return petPresenters_[static_cast<std::size_t>(slot)];
}

ApparelSystem::PetCustomize* CompositePetViewContainer::GetPetCustomize(int slot) const {
  // The bound is the number of presenters, so the factory's customizer and animator lists must be
  // at least that long.
  CheckSlot_(slot);
  return petCustomizes_[static_cast<std::size_t>(slot)];
}

std::shared_ptr<PetAnimatorPresenter> CompositePetViewContainer::GetPetAnimatorPresenter(int slot) const {
  CheckSlot_(slot);
  return petAnimatorPresenters_[static_cast<std::size_t>(slot)];
}

void CompositePetViewContainer::ShowPetView(int slot) { GetPetOfSlotIndex(slot)->Show(); }
void CompositePetViewContainer::HideSlotPet(int slot) { GetPetOfSlotIndex(slot)->Hide(); }

void CompositePetViewContainer::HideAllPets() {
  for (const auto& presenter : petPresenters_) presenter->Hide();
}

void CompositePetViewContainer::SetActivePetBySlotIds(const std::vector<int>& slotIds) {
  // Slots are shown one by one: a bad slot throws midway and leaves the earlier ones shown. A
  // repeated slot is shown again.
  for (int slot : slotIds) ShowPetView(slot);
}

void CompositePetViewContainer::SetPetRarity(int slot, PetRarity rarity) {
  CheckSlot_(slot);
  petStateFactory_->SetPetRarity(slot, rarity);
}

void CompositePetViewContainer::SwitchPetSlot(int petId, int slot) {
  // Changes just the looks; the slot keeps its presenter, name and position. A bad slot throws
  // here, before anything has changed.
  GetPetCustomize(slot)->SetPetTexture(petInfoFinder_->FindTexture(petId));
  GetPetOfSlotIndex(slot)->GetAnimatorView()->SetPetEmotionTable(
      petInfoFinder_->FindEmotionSettingTable(petId));
}

ENGINE_DI_FACTORY(CompositePetViewContainer)

}  // namespace GameLogic::PetRoomSystem
