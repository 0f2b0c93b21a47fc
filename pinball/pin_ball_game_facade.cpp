#include "pinball/pin_ball_game_facade.h"

#include "engine/container/factory.h"

namespace GameLogic::PinBall {

ENGINE_DI_FACTORY(PinBallGameFacade)

}  // namespace GameLogic::PinBall
