#pragma once
// The tutorial features the pet room sets up and ticks. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::TutorialSystem {

STAND_IN_RECORDING_SERVICE(SpotLightHintPresenter, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(TouchUIPresenter, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(TutorialFacade, GameFramework::RecordingLoopService)

}  // namespace GameLogic::TutorialSystem
