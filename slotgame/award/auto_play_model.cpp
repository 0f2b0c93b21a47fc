/*
 * Emits the container factory for the auto-play model, whose methods are inline.
 */
#include "slotgame/award/auto_play_model.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(AutoPlayModel)

}  // namespace GameLogic::LittlePirrinGame
