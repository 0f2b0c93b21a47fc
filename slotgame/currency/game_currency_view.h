#pragma once
// One counter of the currency bar as the scene build places it, until the currency bar lands.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::LittlePirrinGame {

STAND_IN_SCREEN_VIEW_OF(IGameCurrencyView, GameCurrencyView)

}  // namespace GameLogic::LittlePirrinGame
