#include "tutorial/tutorial_stand_in_views.h"

namespace GameLogic::TutorialSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(TeachingBlockView)
STAND_IN_SCREEN_VIEW_TEMPLATE(SpotLightHintView)
STAND_IN_SCREEN_VIEW_TEMPLATE(IntroducedUIView)
STAND_IN_SCREEN_VIEW_TEMPLATE(TouchUIView)
STAND_IN_SCREEN_VIEW_TEMPLATE(CatConversationView)

}  // namespace GameLogic::TutorialSystem
