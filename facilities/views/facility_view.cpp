#include "facilities/views/facility_view.h"

namespace GameLogic::FacilitySystem {

void FacilityView::OnMultiPetEnter(
    const std::vector<std::shared_ptr<PetRoomSystem::PetPresenter>>& petPresenters) {
  calls_.push_back("OnMultiPetEnter(" + std::to_string(petPresenters.size()) + ")");
  playing_ = petPresenters;
}

PetRoomSystem::PetAnimatorView* FacilityAnimEvent::GetCurrentPetView(int index) const {
  const auto found = petViews_.find(index);
  return found == petViews_.end() ? nullptr : found->second;
}

void FacilityAnimEvent::EndAnimation() {
  const auto actions = onAnimEnd_;  // an action may register more
  for (const auto& action : actions) action();
}

}  // namespace GameLogic::FacilitySystem
