/*
 * Gates trigger contacts, records the cat that entered and forwards the room's group and release
 * calls to the area's facility.
 */
#include "petroom/docks/pet_dock_trigger_view.h"

#include "engine/core/game_object.h"
#include "facilities/views/facility_view.h"
#include "petroom/views/pet_view.h"

namespace GameLogic::PetRoomSystem {

const std::vector<FacilitySystem::FacilityAmountProbability>&
PetDockTriggerView::GetFacilityDockProbabilities() const {
  return facilityView_->GetDockProbabilities();
}

void PetDockTriggerView::OnMultiPetEnter(const std::vector<std::shared_ptr<PetPresenter>>& petPresenters) {
  facilityView_->OnMultiPetEnter(petPresenters);
}

void PetDockTriggerView::OnPetRelease() { facilityView_->OnPetRelease(); }

void PetDockTriggerView::SetTriggerActive(bool isActive) {
  if (triggerCollider_ != nullptr) triggerCollider_->SetEnabled(isActive);
}

void PetDockTriggerView::OnTriggerEnter(Engine::Collider& other) {
  if (!isColliderActive_ || facilityView_ == nullptr || !facilityView_->IsFacilityExist()) return;
  // The record is written before the callback runs because the callback reads it to find the cat's
  // presenter; a collider without a PetView sets it to null and raises no event.
  currentTriggerPetView_ = other.GetGameObject().GetComponent<PetView>();
  if (currentTriggerPetView_ != nullptr) onPetEnter_();
}

}  // namespace GameLogic::PetRoomSystem
