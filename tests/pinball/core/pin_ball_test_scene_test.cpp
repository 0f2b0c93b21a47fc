// The pin-ball developer scene as its root builds it: the scene's modules, a game entered at once on the
// root's balance and ratio, the auto test shooting on the physical table and topping the balance up, Return
// entering a new game, and the result lines on leaving.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "framework/kernel/kernel_initializer.h"
#include "pinball/core/balls.h"
#include "pinball/core/credit.h"
#include "pinball/pin_ball_game_rig.h"
#include "pinball/testing/pin_ball_test_composition_root.h"

namespace {

namespace PinBall = GameLogic::PinBall;
using GameFramework::KernelInitializer;

constexpr float kSceneFrame = 1.0f / 60.0f;

// What the rest of the game would give the scene: the rig's seeded services, store, sender and cat.
class PinBallSceneServicesModule : public GameFramework::SceneModule {
 public:
  void Load() override {
    auto& k = *kernel_;
    auto recorder = std::make_shared<TestSupport::CallRecorder>();
    auto folders = std::make_shared<GameFramework::ApplicationFolders>();
    folders->assetPath = CATGAME_SOURCE_DIR "/assets";
    k.Bind<GameFramework::ApplicationFolders>().ToConstant(folders);
    k.Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(7u));
    k.Bind<Engine::Console>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetConsole()));
    k.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
    k.Bind<GameFramework::LocalizationTextHandler>().ToConstant(TestSupport::ShippedEnglishTexts());
    k.Bind<GameFramework::ITimeScaleConsole>().To<GameFramework::TimeScaleConsole>().InSingletonScope();
    k.Bind<GameFramework::Timer::EventInvoker>().ToSelf();
    k.Bind<GameNetwork::AccountInfo>().ToConstant(std::make_shared<GameNetwork::AccountInfo>());
    k.Bind<GameLogic::PetSlotSystem::GameScoreRatioModel>()
        .ToConstant(std::make_shared<GameLogic::PetSlotSystem::GameScoreRatioModel>())
        .WhenTargetHas<GameLogic::PetSlotSystem::PingBallRatioTag>();
    k.Bind<GameLogic::GameSystem::GameSystemStorePanelHandler>().ToConstant(
        std::make_shared<PinBallTest::RecordingStore>(recorder));
    k.Bind<GameNetwork::ILittleGameRecordSender>().ToConstant(
        std::make_shared<PinBallTest::RecordingResultSender>(recorder));
    k.Bind<GameLogic::LittlePirrinGame::LittleGameCatPresenter>().ToConstant(
        std::make_shared<SlotGameTest::RecordingLittleGameCatPresenter>(recorder));
  }
};

struct PinBallTestSceneTest : ::testing::Test {
  void Build(bool autoTest, int credits = 5000) {
    KernelInitializer::GetInstance().InitialKernel();
    runtime.BeginBuild();
    Engine::GameObject& root = runtime.CreateObject("PinBallTestCompositionRoot");
    Engine::GameObject& modules = root.CreateChild("Modules");
    modules.AddComponent<PinBallSceneServicesModule>();
    modules.AddComponent<GameFramework::Audio::AudioModule>();
    modules.AddComponent<GameFramework::Audio::SoundModule>();
    modules.AddComponent<GameFramework::Audio::BGMModule>();
    modules.AddComponent<GameLogic::GameSystem::LittleGameDialogModule>();
    PinBall::AddPinBallModules(modules);
    sceneRoot = root.AddComponent<PinBall::PinBallTestCompositionRoot>();
    sceneRoot->ballScoreRatio_ = 1;
    sceneRoot->enableAutoTest_ = autoTest;
    sceneRoot->initialCredits_ = credits;
    runtime.EndBuild({&root});
    kernel = KernelInitializer::GetInstance().GetKernel();
  }
  ~PinBallTestSceneTest() override { KernelInitializer::GetInstance().InitialKernel(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Step(kSceneFrame);
  }
  int Credit() { return kernel->Get<PinBall::CreditModel>()->GetCredit(); }
  bool Logged(const std::string& text) {
    for (const auto& line : runtime.GetConsole().Lines())
      if (line.text == text) return true;
    return false;
  }

  Engine::Runtime runtime;
  PinBall::PinBallTestCompositionRoot* sceneRoot = nullptr;
  std::shared_ptr<Engine::DI::Kernel> kernel;
};

}  // namespace

TEST_F(PinBallTestSceneTest, TheRootEntersAGameOnItsBalanceAndReturnEntersANewOne) {
  Build(false);
  ASSERT_NE(sceneRoot->GetLoop(), nullptr);
  EXPECT_TRUE(sceneRoot->GetLoop()->IsStarted());
  EXPECT_EQ(Credit(), 5000);
  Frames(120);
  EXPECT_EQ(Credit(), 5000) << "nothing shoots without the auto test";
  kernel->Get<PinBall::CreditModel>()->SetCredit(7);
  runtime.GetInput().PressKey(Engine::KeyCode::Return);
  Frames(1);
  runtime.GetInput().ReleaseKey(Engine::KeyCode::Return);
  EXPECT_EQ(Credit(), 5000);
}

// A bounded soak: the auto test shoots for a minute of frames on the physical table; every shot's balls
// come back (the game keeps becoming ready), the balance is topped up, and leaving writes the result.
TEST_F(PinBallTestSceneTest, TheAutoTestShootsOnTheTableTopsTheBalanceUpAndLeavingWritesTheResult) {
  Build(true, 1005);
  Frames(3600);
  const int spent = kernel->Get<PinBall::CreditPresenter>()->GetSpendCredits();
  EXPECT_GE(spent, 15) << "about one shot every two to three seconds";
  EXPECT_GT(Credit(), 1000) << "topped up by 1000 once at 1000 or less";
  EXPECT_EQ(Credit(), 1005 + 1000 - spent);
  // The auto test off, the shot in flight ends; then leave as the frame's leave button does.
  sceneRoot->enableAutoTest_ = false;
  for (int i = 0; i < 1200 && !sceneRoot->GetLoop()->IsReadyToShoot(); ++i) runtime.Step(kSceneFrame);
  ASSERT_TRUE(sceneRoot->GetLoop()->IsReadyToShoot());
  EXPECT_TRUE(kernel->Get<PinBall::SleepBallPreventer>()->GetAllBalls().empty());
  sceneRoot->GetLoop()->LeaveGame();
  EXPECT_TRUE(Logged("SpendBalls: " + std::to_string(spent)));
  EXPECT_TRUE(Logged("SpendCredits: " + std::to_string(spent)));
  for (const char* line : {"WinScore: ", "FishCupCount: ", "GoldenCupCount: "}) {
    bool found = false;
    for (const auto& logged : runtime.GetConsole().Lines()) found = found || logged.text.rfind(line, 0) == 0;
    EXPECT_TRUE(found) << line;
  }
}
