#include "slotgame/currency/game_currency_view.h"

namespace GameLogic::LittlePirrinGame {

STAND_IN_SCREEN_VIEW_TEMPLATE(GameCurrencyView)

}  // namespace GameLogic::LittlePirrinGame
