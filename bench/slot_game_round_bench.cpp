// Whole scene frames of the running main scene through round after round of the slot game: bets and a
// start, the draw and its show, the lamps flying to the cat and back to betting, with scripted lamps, at 60
// Hz; each also with a cheese and a firework in effect (raised magnifications, their sparkles, and the
// firework's background firing its batches). Goals: median frame at most 50 us (0.3 % of a 60 Hz frame);
// the slowest frame of a round, from the start to the feeding's end, under 1667 us (10 % of a 60 Hz frame).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "bench/bench_runs.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/statemachine/state_machine.h"
#include "shop/item_kinds.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/betting/bet_controls.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/game_machine_tag.h"
#include "slotgame/game/game_setters.h"
#include "slotgame/game/game_states.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/little_pirrin_game_procedure.h"
#include "slotgame/shell/game_system_shell.h"
#include "tests/support/main_scene_runner.h"

namespace {

namespace fs = std::filesystem;
namespace Feed = GameLogic::LittlePirrinGame;
using GameFramework::StateMachineSystem::StateMachine;

// The main scene entered, the slot game started with scripted lamps and endless credit; stops the runner
// and removes its folder when it goes.
class SlotGameInMainScene {
 public:
  // Skips the benchmark with an error when the main scene is not entered.
  SlotGameInMainScene(const char* name, benchmark::State& state)
      : folder_(fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()))) {
    if (!TestSupport::StartInMainScene(runner_, folder_, status_)) {
      state.SkipWithError("the main scene was not entered");
      return;
    }
    Engine::Runtime& rt = runner_->GetRuntime();
    for (int i = 0; i < 120; ++i) rt.Step();
    // The download dialog covers the scene until the player answers it.
    TestSupport::AnswerDownload(rt);
    kernel_ = GameFramework::KernelInitializer::GetInstance().GetKernel();
    Engine::DI::Request request;
    request.service = &typeid(StateMachine);
    request.tag = &typeid(Feed::LittlePirrinGameStateMachine);
    machine_ = kernel_->Resolve<StateMachine>(request);
    kernel_->Get<Feed::SequenceAwardDrawer>()->SetSequenceLamps(
        {{Feed::LampEnum::Apple, Feed::LampEnum::Orange}});
    kernel_->Get<Feed::DrawerSwitchHandler>()->SwitchToSequenceDrawer();
    kernel_->Get<Feed::LittlePirrinGameInformationLoadEndObserver>()->LoadComplete();
    kernel_->Get<Feed::LittlePirrinGameFacade>()->StartGame();
    kernel_->Get<Feed::LittlePirrinGameCreditPresenter>()->SetEnterFeedRoomCredits(1'000'000'000);
  }
  ~SlotGameInMainScene() {
    machine_.reset();
    kernel_.reset();
    if (runner_) runner_->Stop();
    runner_.reset();
    fs::remove_all(folder_);
  }
  bool Entered() const { return machine_ != nullptr; }
  // A cheese and a firework that last the whole run, their 2 s openings played out.
  void UseCheeseAndFirework() {
    constexpr int kRounds = 1'000'000;
    GameLogic::IAPSystem::IncreaseMagnificationItem cheese;
    cheese.itemType = GameNetwork::ItemEnum::Cheese;
    cheese.round = kRounds;
    cheese.magPercentage = 2.0f;
    kernel_->Get<Feed::HotCheesePresenter>()->Execute(cheese);
    GameLogic::IAPSystem::IncreaseAdditionalTriggerProbItem firework;
    firework.itemType = GameNetwork::ItemEnum::ShinningFirework;
    firework.round = kRounds;
    firework.magnification = 2.0f;
    kernel_->Get<Feed::ShinningFireworkPresenter>()->Execute(firework);
    for (int i = 0; i < 150; ++i) Rt().Step();
  }
  Engine::Runtime& Rt() { return runner_->GetRuntime(); }
  // A type test, not the state's name: the check stays out of the measured frame's cost.
  bool Betting() const { return dynamic_cast<Feed::BetState*>(machine_->GetCurrentState().get()) != nullptr; }
  // Every bet button once, then the start, as the player clicks them; false when the start was not taken.
  bool BetAndStart() {
    auto& events = Rt().Extension<Engine::UI::EventSystem>();
    for (int slot = 0; slot < 9; ++slot)
      events.Click("BetButtonsView/uiPressButtonViews_" + std::to_string(slot));
    return events.Click("GamblingStartView/startButton_") == Engine::UI::ClickResult::Clicked;
  }

 private:
  fs::path folder_;
  std::ostringstream status_;
  std::unique_ptr<CatGame::Runner> runner_;
  std::shared_ptr<Engine::DI::Kernel> kernel_;
  std::shared_ptr<StateMachine> machine_;
};

// Argument 1: with the cheese and the firework in effect.
void BM_SlotGameFramesOfWholeRounds(benchmark::State& state) {
  SlotGameInMainScene game("catgame-slot-round-bench", state);
  if (!game.Entered()) return;
  if (state.range(0) == 1) game.UseCheeseAndFirework();
  Engine::Runtime& rt = game.Rt();
  long rounds = 0;
  long refused = 0;
  for (auto _ : state) {
    if (game.Betting()) ++(game.BetAndStart() ? rounds : refused);
    rt.Step();  // the whole scene's frame: the show, the flying lamps and the cat play out on their own
  }
  if (rounds == 0 && refused > 0) state.SkipWithError("the start was not taken");
  state.counters["rounds"] = static_cast<double>(rounds);
}
BENCHMARK(BM_SlotGameFramesOfWholeRounds)
    ->ArgName("items")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Bench::Runs(5))
    ->ReportAggregatesOnly(true);

// This thread's processor time: a frame's own work, apart from the time the shared machine takes it away.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One iteration is one whole round, from the start's frame (its clicks included) to the feeding's end (back
// to betting); its time is the round's slowest frame by the clock, slowestCpuUs the slowest by this thread's
// processor time, slowestFrameIndex the place of the slowest frame in its round (0: the start's frame).
// Argument 1: with the cheese and the firework in effect.
void BM_SlotGameSlowestFrameOfARound(benchmark::State& state) {
  SlotGameInMainScene game("catgame-slot-slowest-frame-bench", state);
  if (!game.Entered()) return;
  if (state.range(0) == 1) game.UseCheeseAndFirework();
  Engine::Runtime& rt = game.Rt();
  using Clock = std::chrono::steady_clock;
  constexpr int kFrameLimit = 6000;
  long frames = 0;
  double slowestCpuSum = 0;
  double slowestIndexSum = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrameLimit && !game.Betting(); ++i) rt.Step();
    std::chrono::duration<double> slowest{0};
    double slowestCpu = 0;
    int slowestIndex = 0;
    int frame = 0;
    do {
      const auto begin = Clock::now();
      const double cpuBegin = ThreadSeconds();
      if (frame == 0 && !game.BetAndStart()) {
        state.SkipWithError("the start was not taken");
        return;
      }
      rt.Step();
      const double cpu = ThreadSeconds() - cpuBegin;
      const std::chrono::duration<double> took = Clock::now() - begin;
      if (took > slowest) slowest = took;
      if (cpu > slowestCpu) {
        slowestCpu = cpu;
        slowestIndex = frame;
      }
      ++frame;
    } while (!game.Betting() && frame < kFrameLimit);
    if (frame == kFrameLimit) {
      state.SkipWithError("the round did not end");
      break;
    }
    frames += frame;
    slowestCpuSum += slowestCpu * 1e6;
    slowestIndexSum += slowestIndex;
    state.SetIterationTime(slowest.count());
  }
  state.counters["slowestCpuUs"] = benchmark::Counter(slowestCpuSum, benchmark::Counter::kAvgIterations);
  state.counters["slowestFrameIndex"] =
      benchmark::Counter(slowestIndexSum, benchmark::Counter::kAvgIterations);
  state.counters["framesPerRound"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SlotGameSlowestFrameOfARound)
    ->ArgName("items")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(Bench::Runs(40))
    ->Repetitions(Bench::Runs(5))
    ->ReportAggregatesOnly(true);

}  // namespace
