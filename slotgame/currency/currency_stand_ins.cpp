/*
 * Instantiates the container's factory macro for the counter presenter and for the displayer that
 * drives it.
 */
#include "engine/container/factory.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/currency/game_currency_presenter.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(GameCurrencyPresenter)
ENGINE_DI_FACTORY(GameCurrencyDisplayer)

}  // namespace GameLogic::LittlePirrinGame
