#pragma once
// The result statement panel after a mini-game, as the mini-game shell places it. Stand-in until the
// statement lands.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::PetSlotSystem {

STAND_IN_SCREEN_VIEW_OF(IGameResultStatementView, GameResultStatementView)

}  // namespace GameLogic::PetSlotSystem
