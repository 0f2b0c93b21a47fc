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
#include "engine/ui/graphics.h"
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

    // Entering needs the account: the embedded server makes it, then quick play asks once.
    for (int i = 0;
         i < 30 && rt.Find("LoginPageView/playerIDText_") != nullptr &&
         rt.Find("LoginPageView/playerIDText_")->GetComponent<Engine::UI::Text>()->GetText().empty();
         ++i)
      rt.Step();
    // The touch blocker covers the page until the request has its answer.
    for (int i = 0; i < 60 && rt.Find("protocolBlockView_") != nullptr; ++i) rt.Step();
    auto& events = rt.Extension<Engine::UI::EventSystem>();
    ASSERT_EQ(events.Click("LoginPageView/localLoginBtn_"), Engine::UI::ClickResult::Clicked);
    ASSERT_EQ(events.Click("LocalLoginConfirmView/yesBtn_"), Engine::UI::ClickResult::Clicked);
    rt.Step();
    ASSERT_EQ(rt.GetSceneManager().GetActiveScene().Name(), "Main");
    EXPECT_TRUE(SceneKernel()->IsStrict());
    EXPECT_EQ(VerifyFailures(), "");
    runner.Stop();
  }
  fs::remove_all(folder);
}

}  // namespace
