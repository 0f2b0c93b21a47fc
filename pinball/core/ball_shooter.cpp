#include "pinball/core/ball_shooter.h"

#include "engine/container/factory.h"

namespace GameLogic::PinBall {

ENGINE_DI_FACTORY(BallShooter)

}  // namespace GameLogic::PinBall
