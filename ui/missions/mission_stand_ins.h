#pragma once
// The mission panel's view, presenter and model as the mission module binds them, until missions land.
#include "framework/bases/recording_services.h"
#include "framework/bases/stand_in_views.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW(MissionInfoView)

STAND_IN_RECORDING_SERVICE(MissionPresenter, GameFramework::RecordingLoopService)

class MissionModel {};
ENGINE_DI_FACTORY_DECL(MissionModel)

}  // namespace GameUI
