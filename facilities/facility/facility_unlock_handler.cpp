/*
 * Limits a requested area count to the room's areas and hands the one result to both the marks and
 * the home page, so the two agree.
 */
#include "facilities/facility/facility_unlock_handler.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/facility/facility_mode.h"

namespace GameLogic::FacilitySystem {

void FacilityUnlockHandler::UnlockAreaAmount(int areaAmount) {
  // With 4 areas, 9 becomes 4 and -1 becomes 0.
  const int amount = std::clamp(areaAmount, 0, areaGroupSlot_->GetFacilityStatusAmount());
  markLockViewer_->SetUnlockAreaAmount(amount);
  homePagePresenter_->SetFacilityActive(amount);
}

int FacilityUnlockHandler::GetUnlockAreaAmount() const { return markLockViewer_->GetUnlockAreaAmount(); }

ENGINE_DI_FACTORY(FacilityUnlockHandler)

}  // namespace GameLogic::FacilitySystem
