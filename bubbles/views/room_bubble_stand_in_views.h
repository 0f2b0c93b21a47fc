#pragma once
// The bubbles' and touching games' views as the room's canvas builder places them: bare stand-in views.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::PetBubbleSystem {

STAND_IN_SCREEN_VIEW(PetConversationContentView)
STAND_IN_SCREEN_VIEW(IncreasePetIntimacyEffectView)
STAND_IN_SCREEN_VIEW(BubbleGameTimerView)
STAND_IN_SCREEN_VIEW(PetTouchingGameView)
STAND_IN_SCREEN_VIEW(PreparePreparingPetTouchingView)
STAND_IN_SCREEN_VIEW(TeasingGameBarView)

}  // namespace GameLogic::PetBubbleSystem
