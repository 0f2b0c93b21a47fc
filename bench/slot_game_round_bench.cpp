// Whole scene frames of the running main scene through round after round of the slot game: bets and a
// start, the draw and its show, the lamps flying to the cat and back to betting, with scripted lamps, at 60
// Hz. Goal: median frame at most 50 us (0.3 % of a 60 Hz frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "framework/call_recorder.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/statemachine/state_machine.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/betting/bet_controls.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/game_machine_tag.h"
#include "slotgame/game/game_setters.h"
#include "slotgame/little_pirrin_game_procedure.h"
#include "slotgame/shell/game_system_shell.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "tests/support/main_scene_runner.h"

namespace {

namespace fs = std::filesystem;
namespace Feed = GameLogic::LittlePirrinGame;
using GameFramework::StateMachineSystem::StateMachine;

void BM_SlotGameFramesOfWholeRounds(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("catgame-slot-round-bench-" + std::to_string(::getpid()));
  std::ostringstream status;
  std::unique_ptr<CatGame::Runner> runner;
  if (!TestSupport::StartInMainScene(runner, folder, status)) {
    state.SkipWithError("the main scene was not entered");
    return;
  }
  {
    Engine::Runtime& rt = runner->GetRuntime();
    for (int i = 0; i < 120; ++i) rt.Step();
    auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    Engine::DI::Request request;
    request.service = &typeid(StateMachine);
    request.tag = &typeid(Feed::LittlePirrinGameStateMachine);
    auto machine = kernel->Resolve<StateMachine>(request);
    auto& events = rt.Extension<Engine::UI::EventSystem>();
    kernel->Get<Feed::SequenceAwardDrawer>()->SetSequenceLamps(
        {{Feed::LampEnum::Apple, Feed::LampEnum::Orange}});
    kernel->Get<Feed::DrawerSwitchHandler>()->SwitchToSequenceDrawer();
    kernel->Get<Feed::LittlePirrinGameInformationLoadEndObserver>()->LoadComplete();
    kernel->Get<Feed::LittlePirrinGameFacade>()->StartGame();
    kernel->Get<Feed::LittlePirrinGameCreditPresenter>()->SetEnterFeedRoomCredits(1'000'000'000);
    long rounds = 0;
    for (auto _ : state) {
      const std::string current = GameFramework::StateMachineSystem::TypeNameOf(*machine->GetCurrentState());
      if (current == "BetState") {
        for (int slot = 0; slot < 9; ++slot)
          events.Click("BetButtonsView/uiPressButtonViews_" + std::to_string(slot));
        events.Click("GamblingStartView/startButton_");
        ++rounds;
      }
      rt.Step();  // the whole scene's frame: the show, the flying lamps and the cat play out on their own
    }
    state.counters["rounds"] = static_cast<double>(rounds);
    kernel.reset();
    runner->Stop();
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_SlotGameFramesOfWholeRounds)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
