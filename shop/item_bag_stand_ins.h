#pragma once
// The item bag's buy buttons as the slot game's set-up calls them. Stand-ins: each records its calls.
#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::IAPSystem {

STAND_IN_RECORDING_SERVICE(ItemInfoBagUISetter, GameFramework::RecordingLoopService)

}  // namespace GameLogic::IAPSystem
