#include "slotgame/little_pirrin_game_procedure.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(LittlePirrinGameProcedure)

}  // namespace GameLogic::LittlePirrinGame
