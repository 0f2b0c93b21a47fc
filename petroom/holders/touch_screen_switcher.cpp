/*
 * Switches ray touch, strip rolling and camera control together, with a flag that tells a plain
 * close from a checked one.
 */
#include "petroom/holders/touch_screen_switcher.h"

#include "engine/container/factory.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petslots/rolling_pet_presenter.h"
#include "ui/cameras/pet_camera.h"

namespace GameLogic::PetRoomSystem {

void TouchScreenSwitcher::OpenTouch() {
  touchRayCast_->EnableRayActive();
  rollingPetPresenter_->UnlockRolling();
  petCamera_->EnablePlayerControl();
  isNormalUIOpenFunction_ = false;
}

void TouchScreenSwitcher::CloseTouch() {
  Close_();
  isNormalUIOpenFunction_ = true;
}

void TouchScreenSwitcher::CloseTouchWithCheck() {
  // A checked close leaves the flag false, so a later one runs Close_ again.
  if (isNormalUIOpenFunction_) return;
  Close_();
}

void TouchScreenSwitcher::Close_() {
  touchRayCast_->DisableRayActive();
  rollingPetPresenter_->LockRolling();
  petCamera_->DisablePlayerControl();
}

ENGINE_DI_FACTORY(TouchScreenSwitcher)

}  // namespace GameLogic::PetRoomSystem
