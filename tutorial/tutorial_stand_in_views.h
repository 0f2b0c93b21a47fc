#pragma once
// The tutorial's views as the scene build places them: bare stand-in views.
#include <string>
#include <vector>

#include "framework/bases/stand_in_views.h"
#include "tutorial/cat_guide_view.h"

namespace GameLogic::TutorialSystem {

STAND_IN_SCREEN_VIEW(TeachingBlockView)
STAND_IN_SCREEN_VIEW_OF(ISpotLightHintView, SpotLightHintView)
STAND_IN_SCREEN_VIEW(IntroducedUIView)
STAND_IN_SCREEN_VIEW_OF(ITouchUIView, TouchUIView)

// What one tutorial step shows of the cat guide.
struct CatUIData {
  bool isShow = false;
  bool isCatConversation = false;
  VerticalBlockPosition position = VerticalBlockPosition::Top;
  float verticalOffset = 0;
  std::string conversation;
};

STAND_IN_SCREEN_VIEW(CatConversationView)

}  // namespace GameLogic::TutorialSystem
