#include "pinball/pin_ball_procedure_module.h"

#include "pinball/pin_ball_game_facade.h"
#include "pinball/pin_ball_game_loop.h"

namespace GameLogic::PinBall {

void PinBallProcedureModule::Load() {
  kernel_->Bind<PinBallGameLoop>().ToSelf();
  kernel_->Bind<PinBallGameFacade>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PinBall
