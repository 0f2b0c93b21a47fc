// The all-areas developer command with the room's own unlocker in the running main scene: each unlock
// waits for the last answer, and the room ends with every area open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/areas/unlock_area_content.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "petroom/function/function_button_presenter.h"
#include "support/main_scene_runner.h"
#include "ui/hotkeys/developer/open_all_area_hot_key_command.h"

namespace {

namespace fs = std::filesystem;

TEST(OpenAllAreaHotKeyCommand, OpensEveryAreaOfTheRoomOneAnswerAtATime) {
  std::unique_ptr<CatGame::Runner> runner;
  std::ostringstream status;
  const fs::path folder =
      fs::temp_directory_path() / ("catgame-open-all-areas-" + std::to_string(::getpid()));
  auto log = std::make_shared<Logging::MemoryLogger>();
  ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status, log));
  Engine::Runtime& rt = runner->GetRuntime();
  for (int i = 0; i < 120; ++i) rt.Step();
  TestSupport::AnswerDownload(rt);
  {
    auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    auto areas = kernel->Get<GameLogic::FacilitySystem::UnlockAreaContent>();
    ASSERT_EQ(areas->GetLatestUnLockIndex(), 1);
    log->Clear();
    GameUI::OpenAllAreaHotKeyCommand command(kernel->Get<GameLogic::PetRoomSystem::FunctionButtonPresenter>(),
                                             kernel->Get<GameLogic::FacilitySystem::AreaUnLocker>());
    command.Execute();
    for (int i = 0; i < 600; ++i) rt.Step();
    EXPECT_EQ(areas->GetLatestUnLockIndex(), 10);
    int requests = 0;
    for (const auto& line : log->Lines())
      if (line.text.find("Send [URL]:") != std::string::npos &&
          line.text.find("LevelUpPlayerRoomArea") != std::string::npos)
        ++requests;
    // Nine answers open an area each; the tenth finds every area open, so no further unlock follows.
    EXPECT_EQ(requests, 10);
  }
  TestSupport::StopMainScene(runner, folder);
}

}  // namespace
