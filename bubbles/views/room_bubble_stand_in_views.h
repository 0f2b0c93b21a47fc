#pragma once
// The bubbles' and touching games' views as the room's canvas builder places them: the speech box, the
// intimacy effect, the games' countdown, the touching game's views, and a bare stand-in for the teasing bar.
#include "bubbles/reward/increase_pet_intimacy_effect.h"
#include "bubbles/touching/pet_touching_game.h"
#include "bubbles/views/pet_conversation_content_view.h"
#include "bubbles/watching/bubble_game_timer.h"
#include "framework/bases/stand_in_views.h"

namespace GameLogic::PetBubbleSystem {

STAND_IN_SCREEN_VIEW(TeasingGameBarView)

}  // namespace GameLogic::PetBubbleSystem
