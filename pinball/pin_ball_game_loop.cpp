#include "pinball/pin_ball_game_loop.h"

#include "engine/container/factory.h"

namespace GameLogic::PinBall {

ENGINE_DI_FACTORY(PinBallGameLoop)

}  // namespace GameLogic::PinBall
