#pragma once
// The rewards' views and services as the scene build uses them, until the rewards land.
#include "framework/bases/recording_services.h"
#include "framework/bases/stand_in_views.h"

namespace GameLogic::RewardSystem {

STAND_IN_SCREEN_VIEW_OF(ISpecialAwardCardView, SpecialAwardCardView)

STAND_IN_RECORDING_SERVICE(StatementPresenter, GameFramework::RecordingLoopService)

}  // namespace GameLogic::RewardSystem
