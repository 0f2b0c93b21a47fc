#include "slotgame/currency/game_currency_displayer.h"

#include "engine/container/factory.h"
#include "slotgame/currency/game_currency_presenter.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(GameCurrencyDisplayer)
ENGINE_DI_FACTORY(GameCurrencyPresenter)

}  // namespace GameLogic::LittlePirrinGame
