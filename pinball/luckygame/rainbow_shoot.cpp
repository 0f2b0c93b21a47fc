#include "pinball/luckygame/rainbow_shoot.h"

#include "engine/container/factory.h"

namespace GameLogic::PinBall {

ENGINE_DI_FACTORY(RainbowShootProcedure)
ENGINE_DI_FACTORY(GetBonusAwardPresenter)

}  // namespace GameLogic::PinBall
