#include "slotgame/game_system_procedure.h"

#include "engine/container/factory.h"

namespace GameLogic::GameSystem {

ENGINE_DI_FACTORY(GameSystemProcedure)

}  // namespace GameLogic::GameSystem
