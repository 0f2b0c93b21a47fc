/*
 * Defines the container factory for AutoPlayPresenter, whose methods are inline.
 */
#include "slotgame/views/auto_play_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(AutoPlayPresenter)

}  // namespace GameLogic::LittlePirrinGame
