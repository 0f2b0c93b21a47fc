#pragma once
// The tutorial's views as the scene build places them, until the tutorial lands.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::TutorialSystem {

STAND_IN_SCREEN_VIEW(TeachingBlockView)
STAND_IN_SCREEN_VIEW_OF(ISpotLightHintView, SpotLightHintView)
STAND_IN_SCREEN_VIEW(IntroducedUIView)
STAND_IN_SCREEN_VIEW_OF(ITouchUIView, TouchUIView)
STAND_IN_SCREEN_VIEW(CatGuideView)
STAND_IN_SCREEN_VIEW(CatConversationView)

}  // namespace GameLogic::TutorialSystem
