#pragma once
// The reward features the pet room sets up and ticks. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"
#include "rewards/seasonpass/season_pass_awards.h"

namespace GameLogic::RewardSystem {

STAND_IN_RECORDING_SERVICE(AnnouncementSetter, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(AnnouncementContentPresenter, GameFramework::RecordingSetUpService)

}  // namespace GameLogic::RewardSystem
