// The main scene's whole loading against the local server on loopback: GetPlayerID, the eight download
// steps after the confirmation, the 22 player-data steps and the loading end (about 31 requests, one a
// frame), from the main scene's start to the player being in. A first start each iteration.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/runner.h"
#include "bench/bench_runs.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "framework/kernel/kernel_initializer.h"
#include "network/login/player_login_checker.h"

namespace {

void BM_MainSceneLoadingFirstStart(benchmark::State& state) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("catgame-loading-bench-" + std::to_string(getpid()));
  int requests = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    CatGame::RunnerOptions options;
    options.dataFolder = (folder / "data").string();
    options.assetFolder = CatGame::DefaultAssetFolder();
    std::ostringstream status;
    auto runner = std::make_unique<CatGame::Runner>(options, status, std::make_shared<Engine::FakeClock>());
    runner->Start();
    Engine::Runtime& rt = runner->GetRuntime();
    // The embedded server makes the account; quick play then asks once before it enters.
    for (int i = 0; i < 60; ++i) rt.Step();
    auto& events = rt.Extension<Engine::UI::EventSystem>();
    if (events.Click("LoginPageView/localLoginBtn_") != Engine::UI::ClickResult::Clicked ||
        events.Click("LocalLoginConfirmView/yesBtn_") != Engine::UI::ClickResult::Clicked) {
      state.SkipWithError("the login page did not take quick play");
      runner->Stop();
      break;
    }
    for (int i = 0; i < 20 && rt.GetSceneManager().GetActiveScene().Name() != "Main"; ++i) rt.Step();
    if (rt.GetSceneManager().GetActiveScene().Name() != "Main") {
      state.SkipWithError("the main scene was not entered");
      runner->Stop();
      break;
    }
    state.ResumeTiming();

    // GetPlayerID, then the confirmation.
    int frames = 0;
    while (rt.Extension<Engine::UI::EventSystem>().Click("DownloadConfirmView/downloadButton_") !=
               Engine::UI::ClickResult::Clicked &&
           frames < 100) {
      rt.Step();
      ++frames;
    }
    auto checker =
        GameFramework::KernelInitializer::GetInstance().GetKernel()->Get<GameNetwork::PlayerLoginChecker>();
    while (!checker->IsPlayerEnterScene() && frames < 200) {
      rt.Step();
      ++frames;
    }
    requests = frames;

    state.PauseTiming();
    if (!checker->IsPlayerEnterScene()) state.SkipWithError("the loading did not end");
    runner->Stop();
    runner.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
  state.counters["frames"] = requests;
}
BENCHMARK(BM_MainSceneLoadingFirstStart)->Unit(benchmark::kMillisecond)->Iterations(Bench::Runs(10));

}  // namespace
