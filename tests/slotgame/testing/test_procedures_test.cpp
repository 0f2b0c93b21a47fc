/*
 * Plays the lamp test scene through its keys and checks which lamps of the ring light up. The
 * fixture builds a runtime with the scene's modules and composition root, runs one frame and
 * darkens the ring. Its tests then press keys for one frame and collect the lamps seen lit over
 * some seconds of fixed steps. The last test builds no composition root: it loads the same modules
 * into a kernel of its own and updates the procedure by hand.
 */
#include "slotgame/testing/test_procedures.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "framework/audio/audio_players.h"
#include "framework/kernel/kernel_initializer.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/award/award_records.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/position_trackers.h"
#include "slotgame/show_services.h"
#include "support/call_recorder.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;
namespace Shows = GameLogic::AnimationSystem;
using GameFramework::KernelInitializer;

// Tied to the factor 60 that turns seconds into frames in the loops below; a change to one needs a
// change to the other.
constexpr float kTestFrame = 1.0f / 60.0f;
constexpr int kLamps = 24;

// What the scene's objects give the container: the seeded random, the sound player and the shows this
// scene does not play.
class LampTestServicesModule : public GameFramework::SceneModule {
 public:
  // Needs kernel_ to be set first, since the bindings go straight into it.
  void Load() override {
    Engine::Runtime& runtime = GetRuntime();
    // The fixed seed makes the random choices the same in each run.
    kernel_->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(3u));
    kernel_->Bind<TestSupport::CallRecorder>().ToConstant(std::make_shared<TestSupport::CallRecorder>());
    auto& sound = runtime.CreateObject("SoundPlayer");
    // The inner AddComponent has to finish first because its result is the argument of the outer
    // one, so the audio source exists before the player that uses it.
    auto* effects =
        sound.AddComponent<GameFramework::Audio::SoundPlayer>(sound.AddComponent<Engine::AudioSource>());
    kernel_->Bind<GameFramework::Audio::GameSoundPlayer>().ToConstant(
        std::make_shared<GameFramework::Audio::GameSoundPlayer>(
            Engine::DI::NonOwning(effects), std::make_shared<GameFramework::Audio::SoundPackage>()));
    SlotGameTest::BindShowServices(*kernel_, runtime, false);
    SlotGameTest::BindGoldSetting(*kernel_);
  }
};

// The lamp test scene's modules, in scene order, on one object.
std::vector<GameFramework::SceneModule*> AddSceneModules(Engine::GameObject& object) {
  // Created ahead of the list so that the test flag is set before any module loads; it still takes
  // the seventh place in the returned order.
  auto* shooting = object.AddComponent<Shows::ShootingAnimatorModule>();
  shooting->SetIsTest(true);
  return {object.AddComponent<LampTestServicesModule>(),
          object.AddComponent<Feed::ConverterModule>(),
          object.AddComponent<Feed::LampModule>(),
          object.AddComponent<Shows::AnimationModule>(),
          object.AddComponent<Shows::NormalAnimationSoundModule>(),
          object.AddComponent<Shows::OneContinuousAnimatorModule>(),
          shooting,
          object.AddComponent<Feed::FeedSpecialAwardModule>(),
          object.AddComponent<Feed::TestProcedureModule>()};
}

struct LampTestSceneTest : ::testing::Test {
  // The kernel is reached through a singleton, so it is initialised here and again in the
  // destructor instead of relying on what an earlier test left. Objects are created between
  // BeginBuild and EndBuild, and the kernel is read only after the build has ended.
  LampTestSceneTest() {
    KernelInitializer::GetInstance().InitialKernel();
    runtime.BeginBuild();
    Engine::GameObject& root = runtime.CreateObject("TestCompositionRoot");
    AddSceneModules(root.CreateChild("Modules"));
    sceneRoot = root.AddComponent<Feed::TestCompositionRoot>();
    runtime.EndBuild({&root});
    kernel = KernelInitializer::GetInstance().GetKernel();
    lamps = kernel->Get<Feed::IBrightLampsView>();
    runtime.Step(kTestFrame);
    // A line on the console after the first frame fails the test. ADD_FAILURE is not fatal, so the
    // test body still runs and its own results are reported too.
    for (const auto& line : runtime.GetConsole().Lines()) ADD_FAILURE() << line.text;
    // The ring is dark before any show, as the scene leaves it.
    lamps->TurnOffAll();
  }
  ~LampTestSceneTest() override { KernelInitializer::GetInstance().InitialKernel(); }

  // Keys pressed for one frame (released after it), with others held through it.
  void Press(std::initializer_list<Engine::KeyCode> held, Engine::KeyCode key) {
    // All keys go down before the single step, so the held keys and the pressed one are seen in
    // the same frame.
    Engine::Input& input = runtime.GetInput();
    for (auto k : held) input.PressKey(k);
    input.PressKey(key);
    runtime.Step(kTestFrame);
    input.ReleaseKey(key);
    for (auto k : held) input.ReleaseKey(k);
  }
  // Every lamp that was lit at the end of some frame of the run.
  std::set<int> LitDuring(float seconds) {
    std::set<int> lit;
    // One second is 60 steps. The lamps are read after each step, so a lamp that goes on and off
    // within one step is not counted.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      runtime.Step(kTestFrame);
      for (int lamp = 0; lamp < kLamps; ++lamp)
        if (lamps->IsLampOn(lamp)) lit.insert(lamp);
    }
    return lit;
  }

  // Declared first and so destroyed last, after the kernel and the lamp view have let go of their
  // references.
  Engine::Runtime runtime;
  Feed::TestCompositionRoot* sceneRoot = nullptr;
  std::shared_ptr<Engine::DI::Kernel> kernel;
  std::shared_ptr<Feed::IBrightLampsView> lamps;
};

TEST_F(LampTestSceneTest, TheRootSetsUpItsProcedureFromItsOwnModules) {
  ASSERT_NE(sceneRoot->GetTestProcedure(), nullptr);
  // Compares pointers: the root must hold the very instance the kernel hands out, not an equal
  // one.
  EXPECT_EQ(sceneRoot->GetTestProcedure(), kernel->Get<Feed::TestProcedure>());
  EXPECT_EQ(kernel->Get<Feed::OneContinuousAnimationProcedure>(),
            kernel->Get<Feed::OneContinuousAnimationProcedure>());
  auto silent = kernel->Get<Shows::INormalAnimationSoundPlayer>(Feed::TestProcedureModule::kSilentPlayerName);
  EXPECT_NE(std::dynamic_pointer_cast<Shows::MockNormalAnimationSoundPlayer>(silent), nullptr);
  EXPECT_EQ(silent,
            kernel->Get<Shows::INormalAnimationSoundPlayer>(Feed::TestProcedureModule::kSilentPlayerName));
  EXPECT_TRUE(LitDuring(1).empty());  // nothing plays without a key
}

TEST_F(LampTestSceneTest, OSpinsOntoLampEightAndShootsItsFourExtraLamps) {
  Press({}, Engine::KeyCode::O);
  const auto& award = kernel->Get<Feed::AdditionalAwardAnimationProcedure>()->GetDrawAwardData();
  ASSERT_NE(award, nullptr);
  EXPECT_EQ(award->AwardID, 8);
  EXPECT_EQ(award->AdditionalAwards.size(), 4u);
  // 1800 steps leave time for the spin and the shots that follow it. The set keeps no order, so
  // only the fact that each lamp was lit counts.
  const std::set<int> lit = LitDuring(30);
  for (int lamp : {8, 0, 1, 2, 3}) EXPECT_TRUE(lit.count(lamp)) << lamp;
}

TEST_F(LampTestSceneTest, LStopsEveryShowAndDarkensTheRing) {
  Press({}, Engine::KeyCode::O);
  // Lets the show run for a second, so that L interrupts one already under way.
  LitDuring(1);
  Press({}, Engine::KeyCode::L);
  EXPECT_EQ(kernel->Get<Shows::AnimatorSetContainer>()->GetQueuedCount(), 0u);
  EXPECT_TRUE(LitDuring(10).empty());
}

TEST_F(LampTestSceneTest, TFiresAShotOnlyWithSOrDHeld) {
  struct Case {
    std::initializer_list<Engine::KeyCode> held;
    bool fires;
  };
  for (const Case& c :
       {Case{{}, false}, Case{{Engine::KeyCode::S}, true}, Case{{Engine::KeyCode::D}, true}}) {
    Press(c.held, Engine::KeyCode::T);
    EXPECT_EQ(!LitDuring(5).empty(), c.fires) << c.held.size();
    // Ends the shot of this case; otherwise its lamps could still be lit in the next one and count
    // as that case's shot.
    Press({}, Engine::KeyCode::L);
  }
}

TEST_F(LampTestSceneTest, DTShootsToLampOneAndLampTen) {
  Press({Engine::KeyCode::D}, Engine::KeyCode::T);
  const std::set<int> lit = LitDuring(10);
  EXPECT_TRUE(lit.count(1));
  EXPECT_TRUE(lit.count(10));
}

TEST(OneContinuousAnimationProcedureTest, ZSpinsOntoARandomLamp) {
  // Not run by the scene's procedure: driven here on its own over the same modules.
  Engine::Runtime runtime;
  auto kernel = std::make_shared<Engine::DI::Kernel>();
  // The runtime is a local object, so the kernel must not take ownership of it.
  kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
  Engine::GameObject& root = runtime.CreateObject("Modules");
  std::vector<GameFramework::SceneModule*> modules = AddSceneModules(root);
  // Modules load in list order, and each gets the kernel before its Load because Load binds into
  // it.
  for (auto* module : modules) {
    module->SetKernel(kernel);
    module->Load();
  }
  auto lamps = kernel->Get<Feed::IBrightLampsView>();
  lamps->SetUp();
  lamps->TurnOffAll();
  // The shots' set-up, which sizes the ring for the spin too.
  kernel->Get<Shows::PositionTrackerSelector>()->SetUp();
  auto procedure = kernel->Get<Feed::OneContinuousAnimationProcedure>();
  procedure->SetUp();
  auto litAfter = [&](float seconds) {
    std::set<int> lit;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      // Takes the place of the scene's update: without this call the procedure would never see the
      // key.
      procedure->OnUpdate(kTestFrame);
      runtime.Step(kTestFrame);
      for (int lamp = 0; lamp < kLamps; ++lamp)
        if (lamps->IsLampOn(lamp)) lit.insert(lamp);
    }
    return lit;
  };
  // A dark second before the key shows that what lights later comes from Z.
  EXPECT_TRUE(litAfter(1).empty());
  // Z is not released, so it stays down through the ten seconds. Which lamp the spin reaches is
  // random, hence the check only for some light.
  runtime.GetInput().PressKey(Engine::KeyCode::Z);
  EXPECT_FALSE(litAfter(10).empty());
}

}  // namespace
