// A frame of the pin-ball game with a whole rainbow burst's thirty balls on the table: the game's update,
// the physics steps and their contact calls. It must stay under 5 % of a 60 Hz frame (0.83 ms).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "pinball/core/balls.h"
#include "pinball/core/guns.h"
#include "pinball/pin_ball_game_rig.h"

namespace {

namespace PinBall = GameLogic::PinBall;

constexpr int kRainbowBalls = 30;

// Every ball back, then the thirty fired one a frame as the sweep moves: half a second, less than the
// quickest fall through the pins, so all thirty are on the table when the measure starts.
int Refill(PinBallTest::PinBallGameRig& rig) {
  rig.Get<PinBall::SceneBallHandler>()->ReturnAllBalls_();
  rig.Get<PinBall::RetrieveBallCounter>()->SetRetrieveCount(kRainbowBalls);
  auto shooter = rig.Get<PinBall::ContinuousShooter>();
  shooter->Shoot();
  while (shooter->IsShooting()) {
    rig.runtime.Step(1.0f / 60.0f);
    shooter->Update(1.0f);
  }
  int live = 0;
  for (PinBall::BallPhysics* ball : rig.Get<PinBall::SleepBallPreventer>()->GetAllBalls())
    live += ball->GetGameObject().ActiveSelf() ? 1 : 0;
  return live;
}

void BM_PinBallFrameWithARainbowBurst(benchmark::State& state) {
  PinBallTest::PinBallGameRig rig(1'000'000'000, false, true);
  rig.Start(3000, 1);
  rig.Get<PinBall::Magazine>()->EnableColorBall(true);
  rig.Get<PinBall::GunAssembler>()->EnableRainbowShoot(kRainbowBalls);
  int live = Refill(rig);
  int frames = 0;
  for (auto _ : state) {
    // A few frames on, the burst is still on the table.
    if (++frames % 10 == 0) {
      state.PauseTiming();
      live = std::min(live, Refill(rig));
      state.ResumeTiming();
    }
    rig.Frame();
  }
  state.counters["live balls"] = live;
}
BENCHMARK(BM_PinBallFrameWithARainbowBurst)->Unit(benchmark::kMicrosecond);

// The same frame with no ball on the table: what the burst adds is the difference.
void BM_PinBallFrameWithoutBalls(benchmark::State& state) {
  PinBallTest::PinBallGameRig rig(1'000'000'000, false, true);
  rig.Start(3000, 1);
  for (auto _ : state) rig.Frame();
}
BENCHMARK(BM_PinBallFrameWithoutBalls)->Unit(benchmark::kMicrosecond);

}  // namespace
