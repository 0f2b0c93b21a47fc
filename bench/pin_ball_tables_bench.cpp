// Building every pin-ball table from the shipped samples: the payout steering and all it steers (cup
// layouts, rainbow layouts, golden-cup sizes, the lucky game's and both treasures' award tables).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "engine/core/random.h"
#include "framework/application_folders.h"
#include "framework/timer/count_down_trigger.h"
#include "pinball/cups/payout_module.h"
#include "pinball/cups/payout_steering.h"

namespace {

// A fresh container per iteration, made the way the main scene's makes the steering.
void BM_BuildPinBallTables(benchmark::State& state) {
  auto folders = std::make_shared<GameFramework::ApplicationFolders>();
  folders->assetPath = std::string(CATGAME_SOURCE_DIR) + "/assets";
  for (auto _ : state) {
    auto kernel = std::make_shared<Engine::DI::Kernel>();
    kernel->Bind<GameFramework::ApplicationFolders>().ToConstant(folders);
    kernel->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(1));
    kernel->Bind<GameFramework::Timer::CountDownTrigger>().ToSelf();
    GameLogic::PinBall::PayoutModule module;
    module.SetKernel(kernel);
    module.Load();
    benchmark::DoNotOptimize(kernel->Get<GameLogic::PinBall::PayoutAdjuster>());
  }
}
// Goal: at most 1 ms, a tenth of the budget for every definition table.
BENCHMARK(BM_BuildPinBallTables)->Unit(benchmark::kMicrosecond);

}  // namespace
