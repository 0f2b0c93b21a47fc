// The running pet room as the game runs it: the main scene entered against the embedded server, the room's
// 20 slots each showing a cat, and one whole main-loop frame per iteration (every component, the cats'
// minds, their contacts, the tweens and the UI). Goal: median at most 50 us.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "framework/kernel/kernel_initializer.h"
#include "petroom/models/pet_status.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "tests/support/main_scene_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace GameLogic::PetRoomSystem;

int CountObjects(const Engine::GameObject& object) {
  int count = 1;
  for (int i = 0; i < object.ChildCount(); ++i) count += CountObjects(object.GetChild(i));
  return count;
}

void BM_PetRoomSceneFrameOf20Cats(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("catgame-room-scene-bench-" + std::to_string(::getpid()));
  std::ostringstream status;
  std::unique_ptr<CatGame::Runner> runner;
  if (!TestSupport::StartInMainScene(runner, folder, status)) {
    state.SkipWithError("the main scene was not entered");
    if (runner) TestSupport::StopMainScene(runner, folder);
    return;
  }
  Engine::Runtime& rt = runner->GetRuntime();
  // The player's data arrives, then the download is answered and the room loads.
  for (int i = 0; i < 120; ++i) rt.Step();
  TestSupport::AnswerDownload(rt);
  auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  auto cats = kernel->Get<CompositePetViewContainer>();
  std::vector<int> slots(static_cast<std::size_t>(cats->GetPetAmount()));
  std::iota(slots.begin(), slots.end(), 0);
  cats->SetActivePetBySlotIds(slots);
  auto statuses = kernel->Get<PetStatusInitializer>();
  statuses->InitializePetBoundaryToArea0();
  statuses->InitializeAllPetStatus();
  // Settled: the cats have started walking and their first contacts are made.
  for (int i = 0; i < 120; ++i) rt.Step();
  int shown = 0;
  for (const auto& pet : cats->GetAllPetPresenters()) shown += pet->IsActive() ? 1 : 0;
  if (shown != 20) state.SkipWithError("the room does not show 20 cats");
  for (auto _ : state) rt.Step();
  int objects = 0;
  for (Engine::Scene* scene : rt.GetSceneManager().GetLoadedScenes()) {
    for (Engine::GameObject* root : scene->GetRootGameObjects()) objects += CountObjects(*root);
  }
  state.counters["cats"] = shown;
  state.counters["sceneObjects"] = objects;
  statuses.reset();
  cats.reset();
  kernel.reset();
  TestSupport::StopMainScene(runner, folder);
}
BENCHMARK(BM_PetRoomSceneFrameOf20Cats)->Unit(benchmark::kMicrosecond);

}  // namespace
