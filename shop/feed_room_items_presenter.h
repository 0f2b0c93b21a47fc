#pragma once
// The slot game's item panel as the adventure menu sets it up. Stand-in: records its calls.
#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::IAPSystem {

STAND_IN_RECORDING_SERVICE(FeedRoomItemsPresenter, GameFramework::RecordingSetUpService)

}  // namespace GameLogic::IAPSystem
