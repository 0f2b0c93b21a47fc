// Both scenes' containers, as the app places their modules: strict, and every binding can be made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/runner.h"
#include "engine/container/kernel.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "framework/kernel/kernel_initializer.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<Engine::DI::Kernel> SceneKernel() {
  return GameFramework::KernelInitializer::GetInstance().GetKernel();
}

// "" when every binding of the current scene's container can be made.
std::string VerifyFailures() {
  try {
    SceneKernel()->Verify();
  } catch (const Engine::DI::ActivationException& e) {
    return e.what();
  }
  return "";
}

TEST(SceneContainers, EveryBindingOfBothScenesActivates) {
  const fs::path folder =
      fs::temp_directory_path() / ("catgame-scene-containers-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  CatGame::RunnerOptions options;
  options.dataFolder = (folder / "data").string();
  options.assetFolder = CatGame::DefaultAssetFolder();
  std::ostringstream status;
  {
    CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
    runner.Start();
    Engine::Runtime& rt = runner.GetRuntime();
    rt.Step();
    ASSERT_EQ(rt.GetSceneManager().GetActiveScene().Name(), "Login");
    EXPECT_TRUE(SceneKernel()->IsStrict());
    EXPECT_EQ(VerifyFailures(), "");

    ASSERT_EQ(rt.Extension<Engine::UI::EventSystem>().Click("EnterButton"), Engine::UI::ClickResult::Clicked);
    // The device's account is made on the local server first (one request a frame).
    for (int i = 0; i < 10 && rt.GetSceneManager().GetActiveScene().Name() != "Main"; ++i) rt.Step();
    ASSERT_EQ(rt.GetSceneManager().GetActiveScene().Name(), "Main");
    EXPECT_TRUE(SceneKernel()->IsStrict());
    EXPECT_EQ(VerifyFailures(), "");
    runner.Stop();
  }
  fs::remove_all(folder);
}

}  // namespace
