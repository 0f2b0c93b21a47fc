/*
 * Supplies the observer's container factory; its methods are all inline in the header.
 */
#include "slotgame/shell/little_pirrin_game_not_meet_observer.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(LittlePirrinGameNotMeetToPlayConditionsObserver)

}  // namespace GameLogic::LittlePirrinGame
