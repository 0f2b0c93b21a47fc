/*
 * Defines the container factory that the header declares for TrainAwardAnimator.
 */
#include "slotgame/views/award_animator_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(TrainAwardAnimator)

}  // namespace GameLogic::LittlePirrinGame
