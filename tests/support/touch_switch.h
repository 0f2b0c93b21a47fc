#pragma once
// The room's touch gate over a recording ray and a real strip: its calls read as the ray's; the strip's
// lock is read on the strip.
#include <memory>

#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petslots/rolling_pet_presenter.h"
#include "support/call_recorder.h"
#include "support/recording_touch_ray_cast.h"
#include "support/slot_strip.h"
#include "ui/cameras/pet_camera.h"

namespace TestSupport {

inline std::shared_ptr<GameLogic::PetRoomSystem::TouchScreenSwitcher> RecordingTouchSwitch(
    const std::shared_ptr<TestSupport::CallRecorder>& recorder,
    std::shared_ptr<GameLogic::PetSlotSystem::RollingPetPresenter> rolling = RollingStrip()) {
  return std::make_shared<GameLogic::PetRoomSystem::TouchScreenSwitcher>(
      std::make_shared<RecordingTouchRayCast>(recorder), std::move(rolling),
      std::make_shared<GameUI::PetCamera>());
}

}  // namespace TestSupport
