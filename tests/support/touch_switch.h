#pragma once
// The room's touch gate over recording parts: its calls read as the ray's and the strip's.
#include <memory>

#include "framework/call_recorder.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petslots/rolling_pet_presenter.h"
#include "ui/cameras/pet_camera.h"

namespace TestSupport {

inline std::shared_ptr<GameLogic::PetRoomSystem::TouchScreenSwitcher> RecordingTouchSwitch(
    const std::shared_ptr<GameFramework::CallRecorder>& recorder) {
  return std::make_shared<GameLogic::PetRoomSystem::TouchScreenSwitcher>(
      std::make_shared<GameLogic::PetRoomSystem::TouchRayCast>(recorder),
      std::make_shared<GameLogic::PetSlotSystem::RollingPetPresenter>(recorder),
      std::make_shared<GameUI::PetCamera>());
}

}  // namespace TestSupport
