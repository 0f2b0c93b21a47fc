#include "slotgame/shell/little_pirrin_game_leave_game_facade.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(LittlePirrinGameLeaveGameFacade)

}  // namespace GameLogic::LittlePirrinGame
