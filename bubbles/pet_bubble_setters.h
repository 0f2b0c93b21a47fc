#pragma once
// The bubble features the pet room sets up and ticks. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace GameLogic::PetBubbleSystem {

STAND_IN_RECORDING_SERVICE(PetBubbleSetter, GameFramework::RecordingSetUpService)

}  // namespace GameLogic::PetBubbleSystem
