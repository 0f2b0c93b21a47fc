/*
 * Checks the container bindings that the spin and shooting modules make once they are loaded
 * together with the modules and services they lean on. LoadModules builds a complete kernel over
 * the test's runtime, and the tests then resolve classes from it to see which are shared and which
 * are made anew. A switch on the shooting module decides which score displayer the interface
 * resolves to, so each of its two settings has a check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_players.h"
#include "show_services.h"
#include "slotgame/animation/animation_module.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/animation/special_award_module.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/lamp_modules.h"
#include "slotgame/lamps/one_continuous_animator.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animator_set.h"
#include "slotgame/lamps/shooting_animators.h"
#include "support/call_recorder.h"

namespace {

using namespace GameLogic::AnimationSystem;
namespace Feed = GameLogic::LittlePirrinGame;

// The runtime must outlive the returned kernel, which refers to it without owning it. The tests
// therefore declare the runtime first, so that it is destroyed last.
std::shared_ptr<Engine::DI::Kernel> LoadModules(Engine::Runtime& runtime, bool isTest) {
  auto kernel = std::make_shared<Engine::DI::Kernel>();
  kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
  // A constant with a fixed seed gives everything that asks this kernel for a random source the
  // same repeatable one.
  kernel->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(1u));
  kernel->Bind<TestSupport::CallRecorder>().ToConstant(std::make_shared<TestSupport::CallRecorder>());
  auto& sound = runtime.CreateObject("SoundPlayer");
  auto* effects =
      sound.AddComponent<GameFramework::Audio::SoundPlayer>(sound.AddComponent<Engine::AudioSource>());
  kernel->Bind<GameFramework::Audio::GameSoundPlayer>().ToConstant(
      std::make_shared<GameFramework::Audio::GameSoundPlayer>(
          Engine::DI::NonOwning(effects), std::make_shared<GameFramework::Audio::SoundPackage>()));
  Engine::GameObject& root = runtime.CreateObject("Modules");
  auto* shooting = root.AddComponent<ShootingAnimatorModule>();
  // The switch has to be set before the loop below loads the module, because the choice of score
  // displayer is made by its bindings.
  shooting->SetIsTest(isTest);
  std::vector<GameFramework::SceneModule*> modules = {root.AddComponent<Feed::ConverterModule>(),
                                                      root.AddComponent<Feed::LampModule>(),
                                                      root.AddComponent<AnimationModule>(),
                                                      root.AddComponent<NormalAnimationSoundModule>(),
                                                      root.AddComponent<OneContinuousAnimatorModule>(),
                                                      shooting,
                                                      root.AddComponent<Feed::FeedSpecialAwardModule>()};
  // Each module gets the kernel before Load, since loading is what adds its bindings to that
  // kernel.
  for (auto* module : modules) {
    module->SetKernel(kernel);
    module->Load();
  }
  // The other shows the reset stops, the music and the game cat.
  SlotGameTest::BindShowServices(*kernel, runtime);
  SlotGameTest::BindGoldSetting(*kernel);
  // Strict mode and the verification come after the last binding; run earlier, they would meet a
  // kernel still lacking the show services and the gold setting.
  kernel->SetStrict(true);
  kernel->Verify();
  return kernel;
}

// Resolves the class twice and compares the pointers. Both results live until the comparison is
// done, so a second object cannot reuse the address of the first and look shared by accident.
template <class T>
bool Shared(Engine::DI::Kernel& kernel) {
  return kernel.Get<T>() == kernel.Get<T>();
}

TEST(SpinAndShootingModules, EachClassHasTheScopeOfItsBinding) {
  Engine::Runtime runtime;
  auto kernel = LoadModules(runtime, false);
  EXPECT_TRUE(Shared<OneContinuousAnimatorSet>(*kernel));
  EXPECT_TRUE(Shared<ContinuousAnimatorSpeed>(*kernel));
  EXPECT_TRUE(Shared<AnimatorResetCommand>(*kernel));
  EXPECT_TRUE(Shared<PositionTrackerSelector>(*kernel));
  EXPECT_TRUE(Shared<CounterClockwisePositionTracker>(*kernel));
  EXPECT_TRUE(Shared<NullShootingAnimator>(*kernel));
  EXPECT_TRUE(Shared<ShootingAnimatorSet>(*kernel));
  // From here on the classes must not be shared: two requests have to give two objects, so that
  // one user's state does not show up in another's.
  EXPECT_FALSE(Shared<OneContinuousAnimator>(*kernel));
  EXPECT_FALSE(Shared<OneContinuousAnimation>(*kernel));
  EXPECT_FALSE(Shared<PositionsModifyer>(*kernel));
  EXPECT_FALSE(Shared<SingleShootingAnimator>(*kernel));
  EXPECT_FALSE(Shared<DoubleShootingAnimator>(*kernel));
  EXPECT_FALSE(Shared<ShootingEmitterPool>(*kernel));
  EXPECT_FALSE(Shared<ShootingAnimatorDispatcher>(*kernel));
  EXPECT_FALSE(Shared<ShootingInfoPool>(*kernel));
  // The pool built by the container has to hold at least 24 records, since a larger request than
  // it holds throws.
  EXPECT_EQ(kernel->Get<ShootingInfoPool>()->GetInterchangeOfShootingInfos(24).size(), 24u);
  EXPECT_NE(std::dynamic_pointer_cast<ShootingInfoScoreDisplayer>(kernel->Get<IShootingInfoScoreDisplayer>()),
            nullptr);
  // A spin made by the container takes the scale player the spin's parameter is tagged for.
  EXPECT_NO_THROW(kernel->Get<OneContinuousAnimatorSet>()->SetUp());
}

TEST(SpinAndShootingModules, TheTestSwitchBindsTheSilentCounter) {
  Engine::Runtime runtime;
  auto kernel = LoadModules(runtime, true);
  // The displayer is requested by its interface, as its users would, and the cast then tells which
  // class the switch selected.
  EXPECT_NE(
      std::dynamic_pointer_cast<MockShootingInfoScoreDisplayer>(kernel->Get<IShootingInfoScoreDisplayer>()),
      nullptr);
}

}  // namespace
