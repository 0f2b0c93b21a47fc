#pragma once
// The lamp ring's setters as the slot game's set-up calls them, until the lamp sprites land.
#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::LittlePirrinGame {

STAND_IN_RECORDING_SERVICE(WheelLampSpriteSetter, GameFramework::RecordingLoopService)

}  // namespace GameLogic::LittlePirrinGame
