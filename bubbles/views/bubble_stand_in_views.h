#pragma once
// The pet speech bubble as the scene build places it: a bare stand-in view.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::PetBubbleSystem {

// Selects the tutorial's speech bubble.
struct TutorialConversationBubbleTag {};

STAND_IN_SCREEN_VIEW(PetConversationBubbleUnitView)

}  // namespace GameLogic::PetBubbleSystem
