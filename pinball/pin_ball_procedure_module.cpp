#include "pinball/pin_ball_procedure_module.h"

#include <string>

#include "engine/container/type_name.h"
#include "engine/core/random.h"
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

namespace {

// Whether the dependency goes to a class of the pin-ball game.
bool ForPinBall(const Engine::DI::Request& request) {
  return request.owner != nullptr && Engine::DI::TypeName(*request.owner).starts_with("GameLogic::PinBall::");
}

}  // namespace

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
  k.Bind<RainbowShootScoreSettleProcedure>().ToSelf().InSingletonScope();
  k.Bind<BallScoreRatio>().ToSelf().InSingletonScope();
  k.Bind<ScorePresenter>().ToSelf().InSingletonScope();
  k.Bind<ScoreModel>().ToSelf().InSingletonScope();
  k.Bind<CreditPresenter>().ToSelf().InSingletonScope();
  k.Bind<CreditModel>().ToSelf().InSingletonScope();
  k.Bind<GameFramework::Timer::CountDownTrigger>().ToSelf();
  // Made anew for every owner.
  k.Bind<LeaveGameProcedure>().ToSelf();
  k.Bind<GameFramework::Timer::SimpleTimer>().ToSelf();
  // The game draws from a copy of the run's generator, taken when the game is made: its draws replay from
  // the run's seed, and the tables it builds at the scene's start leave the other games' draws as they were.
  k.Bind<Engine::Random>()
      .ToMethod([](Engine::DI::Context& context) {
        Engine::DI::Request shared;
        shared.service = &typeid(Engine::Random);
        return std::make_shared<Engine::Random>(*context.GetKernel().Resolve<Engine::Random>(shared));
      })
      .When(ForPinBall)
      .InSingletonScope();
}

}  // namespace GameLogic::PinBall
