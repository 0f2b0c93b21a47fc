#include "pinball/pin_ball_procedure_module.h"

#include "framework/timer/count_down_trigger.h"
#include "framework/timer/timers.h"
#include "pinball/core/balls.h"
#include "pinball/core/credit.h"
#include "pinball/core/leave_game_procedure.h"
#include "pinball/core/score.h"
#include "pinball/core/shoot_ball_procedure.h"
#include "pinball/cups/cup_procedure.h"
#include "pinball/cups/cup_score_display.h"
#include "pinball/luckygame/rainbow_shoot.h"
#include "pinball/pin_ball_game_facade.h"
#include "pinball/pin_ball_game_loop.h"

namespace GameLogic::PinBall {

void PinBallProcedureModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<PinBallGameFacade>().ToSelf().InSingletonScope();
  k.Bind<PinBallGameLoop>().ToSelf().InSingletonScope();
  k.Bind<CupProcedure>().ToSelf().InSingletonScope();
  k.Bind<CupScoreDisplayProcedure>().ToSelf().InSingletonScope();
  k.Bind<ShootBallProcedure>().ToSelf().InSingletonScope();
  k.Bind<SceneBallHandler>().ToSelf().InSingletonScope();
  k.Bind<BallCounter>().ToSelf().InSingletonScope();
  k.Bind<RetrieveBallCounter>().ToSelf().InSingletonScope();
  k.Bind<RetrieveBallHandler>().ToSelf().InSingletonScope();
  k.Bind<SleepBallPreventer>().ToSelf().InSingletonScope();
  k.Bind<RainbowShootProcedure>().ToSelf().InSingletonScope();
  k.Bind<BallScoreRatio>().ToSelf().InSingletonScope();
  k.Bind<ScorePresenter>().ToSelf().InSingletonScope();
  k.Bind<ScoreModel>().ToSelf().InSingletonScope();
  k.Bind<CreditPresenter>().ToSelf().InSingletonScope();
  k.Bind<CreditModel>().ToSelf().InSingletonScope();
  k.Bind<GameFramework::Timer::CountDownTrigger>().ToSelf();
  // Made anew for every owner.
  k.Bind<LeaveGameProcedure>().ToSelf();
  k.Bind<GameFramework::Timer::SimpleTimer>().ToSelf();
}

}  // namespace GameLogic::PinBall
