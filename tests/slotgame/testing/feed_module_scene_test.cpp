// The feeding developer scene as its root builds it: its own module and the feed room's, then its procedure
// driven every frame by the root.
#include <gtest/gtest.h>

#include <memory>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "framework/kernel/kernel_initializer.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/shell/feeding.h"
#include "slotgame/testing/feed_module_composition_root.h"
#include "slotgame/testing/feed_module_procedure.h"
#include "ui/tips/screen_frames.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;
using GameFramework::KernelInitializer;

constexpr float kSceneFrame = 1.0f / 60.0f;

// What the scene's objects give the container: a seeded random and the repository of pooled sprites.
class FeedSceneServicesModule : public GameFramework::SceneModule {
 public:
  void Load() override {
    kernel_->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(5u));
    auto* repository = GetRuntime().CreateObject("UIRepositoryRoot").AddComponent<GameUI::UIRepositoryRoot>();
    kernel_->Bind<GameUI::UIRepositoryRoot>().ToConstant(Engine::DI::NonOwning(repository));
  }
};

struct FeedModuleSceneTest : ::testing::Test {
  FeedModuleSceneTest() {
    KernelInitializer::GetInstance().InitialKernel();
    runtime.BeginBuild();
    Engine::GameObject& root = runtime.CreateObject("FeedModuleCompositionRoot");
    Engine::GameObject& modules = root.CreateChild("Modules");
    modules.AddComponent<FeedSceneServicesModule>();
    modules.AddComponent<Feed::FeedTestSceneSetUpModule>();
    modules.AddComponent<Feed::FeedModule>()->SetFeedingSetting({0.25f, 0.125f, false});
    sceneRoot = root.AddComponent<Feed::FeedModuleCompositionRoot>();
    runtime.EndBuild({&root});
    kernel = KernelInitializer::GetInstance().GetKernel();
  }
  ~FeedModuleSceneTest() override { KernelInitializer::GetInstance().InitialKernel(); }

  void Press(Engine::KeyCode key) {
    runtime.GetInput().PressKey(key);
    runtime.Step(kSceneFrame);
    runtime.GetInput().ReleaseKey(key);
  }
  // The most flying sprites shown at once during the frames.
  int MostFlyingDuring(int frames) {
    int most = 0;
    for (int frame = 0; frame < frames; ++frame) {
      runtime.Step(kSceneFrame);
      int flying = 0;
      for (auto* sprite : runtime.FindAny("flyingSpritePool")->GetChildren()) flying += sprite->ActiveSelf();
      most = std::max(most, flying);
    }
    return most;
  }

  Engine::Runtime runtime;
  Feed::FeedModuleCompositionRoot* sceneRoot = nullptr;
  std::shared_ptr<Engine::DI::Kernel> kernel;
};

TEST_F(FeedModuleSceneTest, TheRootSetsUpTheProcedureFromTheScenesOwnModules) {
  ASSERT_NE(sceneRoot->GetFeedModuleProcedure(), nullptr);
  EXPECT_EQ(sceneRoot->GetFeedModuleProcedure(), kernel->Get<Feed::FeedModuleProcedure>());
  EXPECT_EQ(kernel->Get<Feed::PositionConverter>("WheelPositionConvert"),
            kernel->Get<Feed::PositionConverter>("WheelPositionConvert"));
  for (const auto& line : runtime.GetConsole().Lines()) ADD_FAILURE() << line.text;
  EXPECT_EQ(MostFlyingDuring(60), 0);  // nothing flies without a key
}

TEST_F(FeedModuleSceneTest, SFliesTheSampleAwardsLampsAndTheyAllLand) {
  runtime.Step(kSceneFrame);
  Press(Engine::KeyCode::S);
  EXPECT_GT(MostFlyingDuring(120), 0);
  // All landed: every sprite is back in its pool.
  EXPECT_EQ(MostFlyingDuring(1), 0);
}

}  // namespace
