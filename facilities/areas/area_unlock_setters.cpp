/*
 * Fits the room-wide move boundary to the box over the unlocked areas.
 */
#include "facilities/areas/area_unlock_setters.h"

#include "engine/container/factory.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/unlock_area_content.h"
#include "ui/cameras/free_move_camera_facade.h"

namespace GameLogic::FacilitySystem {

// The box is asked for anew on each call, so this has to run after UnLockNext for the new area to
// count.
void AreUnLockMovingBoundarySetter::SetMovingBoundary() {
  const GameFramework::Cube box = unlockAreaContent_->GetUnLockBoundary();
  moveBoundary_->SetBoundary(box.size);
  moveBoundary_->SetPivot(box.pivot);
  moveBoundary_->ResetBoundary();
}

ENGINE_DI_FACTORY(UnLockAreaCameraSetter)
ENGINE_DI_FACTORY(AreUnLockMovingBoundarySetter)

}  // namespace GameLogic::FacilitySystem
