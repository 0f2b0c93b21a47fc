/*
 * Loads the slot game's lamp, animation and sound modules into one kernel and checks what they
 * bind: whether a class is shared or made anew on each request, how pools and groups are filled,
 * and which settings and converters come out. The fixture's constructor does the wiring in a fixed
 * order: the runtime and sound player first, then the modules, then the remaining bindings and a
 * check of the kernel. The tests resolve classes from that kernel and compare them by pointer or
 * by value.
 */
#include "slotgame/lamps/lamp_modules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_players.h"
#include "framework/timer/alarm.h"
#include "show_services.h"
#include "slotgame/animation/animation_module.h"
#include "slotgame/animation/animation_players.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/animation/clockwise_animator.h"
#include "slotgame/animation/special_award_module.h"
#include "slotgame/animation/wheel_animation.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/lamp_converters.h"
#include "slotgame/lamps/lamp_settings.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/position_trackers.h"
#include "slotgame/lamps/shooting_animators.h"

namespace LampModulesTest {

using namespace GameLogic::AnimationSystem;
namespace Feed = GameLogic::LittlePirrinGame;

// A receiver of the spin's note player, as the spin animator takes it.
struct SpinNotes {
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<INormalAnimationSoundPlayer, NormalRoundSoundTag>>;
  // Its one parameter matches the one entry of the Inject list, where the tag picks which binding
  // of the player interface is meant.
  explicit SpinNotes(std::shared_ptr<INormalAnimationSoundPlayer> player) : player(std::move(player)) {}
  std::shared_ptr<INormalAnimationSoundPlayer> player;
};
ENGINE_DI_FACTORY_DECL(SpinNotes)
ENGINE_DI_FACTORY(SpinNotes)

class LampModulesTest : public ::testing::Test {
 protected:
  // The kernel gets the runtime and the sound player without owning them: the runtime is a member
  // of the fixture, and the player is a component on one of its objects.
  LampModulesTest() {
    kernel_->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime_));
    auto& sound = runtime_.CreateObject("SoundPlayer");
    auto* effects =
        sound.AddComponent<GameFramework::Audio::SoundPlayer>(sound.AddComponent<Engine::AudioSource>());
    kernel_->Bind<GameFramework::Audio::GameSoundPlayer>().ToConstant(
        std::make_shared<GameFramework::Audio::GameSoundPlayer>(
            Engine::DI::NonOwning(effects), std::make_shared<GameFramework::Audio::SoundPackage>()));
    Engine::GameObject& root = runtime_.CreateObject("Modules");
    // A braced list is evaluated from left to right, so the modules are added, and later loaded,
    // in the order written. The lamp module is also kept in a member, because it needs its setting
    // before it is loaded.
    std::vector<GameFramework::SceneModule*> modules = {
        root.AddComponent<Feed::ConverterModule>(), lampModule_ = root.AddComponent<Feed::LampModule>(),
        root.AddComponent<AnimationModule>(), root.AddComponent<NormalAnimationSoundModule>(),
        // The award shows the animation module binds take the spin and the shots.
        root.AddComponent<OneContinuousAnimatorModule>(), root.AddComponent<ShootingAnimatorModule>(),
        root.AddComponent<Feed::FeedSpecialAwardModule>()};
    // Only TrainRounds is changed; NormalRounds keeps its default, so the settings test can tell a
    // value handed over (4) from one left alone (5).
    Feed::WheelLampPerformanceSetting performance;
    performance.TrainRounds = 4;
    lampModule_->SetWheelLampPerformanceSetting(performance);
    for (auto* module : modules) {
      module->SetKernel(kernel_);
      module->Load();
    }
    kernel_->Bind<SpinNotes>().ToSelf();
    kernel_->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(1u));
    kernel_->Bind<TestSupport::CallRecorder>().ToConstant(std::make_shared<TestSupport::CallRecorder>());
    SlotGameTest::BindShowServices(*kernel_, runtime_);
    SlotGameTest::BindGoldSetting(*kernel_);
    // Bound by no module of the game; a train builds its groups with a provider of its own.
    kernel_->Bind<ClockwiseAnimatorGroup>().ToProvider(std::make_shared<ClockwiseAnimatorGroupProvider>(3));
    // Comes after the last Bind, so the check is made with all of the constructor's bindings in
    // place. A new dependency of a module has to be bound above this point.
    kernel_->SetStrict(true);
    kernel_->Verify();
  }
  // Both results live until the comparison is done, so a class made anew cannot get the freed
  // address of the first one and pass for shared.
  template <class T>
  bool Shared() {
    return kernel_->Get<T>() == kernel_->Get<T>();
  }

  // Declared before the kernel, so it is destroyed after the fixture's own handle to the kernel,
  // whose bindings point into it.
  Engine::Runtime runtime_;
  std::shared_ptr<Engine::DI::Kernel> kernel_ = std::make_shared<Engine::DI::Kernel>();
  Feed::LampModule* lampModule_ = nullptr;
};

// Players, animations and alarms carry the state of one use and must come out new each time, while
// the lamp room, the views and the converters must be the same object for everyone who asks.
TEST_F(LampModulesTest, EachClassHasTheScopeOfItsBinding) {
  EXPECT_FALSE(Shared<WheelAnimation>());
  EXPECT_FALSE(Shared<WheelAnimationPerformer>());
  EXPECT_FALSE(Shared<ActionOfFrameContainer>());
  EXPECT_FALSE(Shared<SingleAnimationPlayer>());
  EXPECT_FALSE(Shared<BatchAnimationPlayer>());
  EXPECT_FALSE(Shared<MultiAnimationPlayer>());
  EXPECT_FALSE(Shared<ClockwiseAnimator>());
  EXPECT_FALSE(Shared<GameFramework::Timer::Alarm>());
  EXPECT_FALSE(Shared<GameFramework::Timer::ActionOfAlarm>());
  EXPECT_FALSE(Shared<RoundSoundPlayerUnit>());
  EXPECT_TRUE(Shared<NullAnimationPlayer>());
  EXPECT_TRUE(Shared<ClockwisePositionTracker>());
  EXPECT_TRUE(Shared<AnimatorSetContainer>());
  EXPECT_TRUE(Shared<MockNormalAnimationSoundPlayer>());
  EXPECT_TRUE(Shared<Feed::LampRoomHolder>());
  EXPECT_TRUE(Shared<Feed::LampsRoomModel>());
  EXPECT_TRUE(Shared<Feed::IBrightLampsView>());
  EXPECT_TRUE(Shared<Feed::DarkLampsView>());
  EXPECT_TRUE(Shared<Feed::PositionIdAndLampEnumConverter>());
  EXPECT_TRUE(Shared<Feed::LampEnumAndBetIdConverter>());
  // Compares the players inside two resolved receivers, since the player is bound under a tag and
  // is reached here through a class that asks for it.
  EXPECT_EQ(kernel_->Get<SpinNotes>()->player, kernel_->Get<SpinNotes>()->player);
  // A mock player is bound as well, so this makes sure the tag leads to the real one.
  EXPECT_NE(dynamic_cast<NormalAnimationSoundPlayer*>(kernel_->Get<SpinNotes>()->player.get()), nullptr);
}

TEST_F(LampModulesTest, APoolHasFiveNewPlayersAroundTheSharedNullPlayer) {
  auto pool = kernel_->Get<MultiAnimationPlayer>();
  pool->SetUp();
  std::vector<std::shared_ptr<SingleAnimationPlayer>> taken;
  // Each call takes a player out of the pool, so five calls empty it; the animation is a new one
  // each time.
  for (int i = 0; i < 5; ++i) taken.push_back(pool->AsignAnimation(kernel_->Get<WheelAnimation>()));
  // Compares neighbours only, which is enough to catch a pool that runs out early and hands out
  // the shared null player twice running.
  for (std::size_t i = 1; i < taken.size(); ++i) EXPECT_NE(taken[i], taken[i - 1]);
  // With all five taken, the pool answers with the null player instead of a null pointer, and it
  // is the same object the kernel gives out.
  EXPECT_EQ(pool->GetAvailablePlayer(), kernel_->Get<NullAnimationPlayer>());
}

TEST_F(LampModulesTest, AGroupProviderBuildsItsCountOfNewCars) {
  auto group = kernel_->Get<ClockwiseAnimatorGroup>();
  // Stops the test if the count given to the provider, 3, did not arrive, as the next line reads
  // animators 0 and 1.
  ASSERT_EQ(group->GetTotalLength(), 3);
  EXPECT_NE(&group->GetAnimator(0), &group->GetAnimator(1));
  // The first group is still held here, so a different pointer means the provider has built a
  // second group.
  EXPECT_NE(kernel_->Get<ClockwiseAnimatorGroup>(), group);
}

TEST_F(LampModulesTest, TheRingHas24LampsTheConvertersTheirNamesAndTheSettingsTheScenesValues) {
  EXPECT_EQ(kernel_->Get<Feed::LampsRoomModel>()->GetTotal(), 24);
  EXPECT_EQ(kernel_->Get<Feed::PositionConverter>("WheelPositionConvert")->GetTotal(), 24);
  EXPECT_EQ(kernel_->Get<Feed::PositionConverter>("MagPositionConvert")->GetTotal(), 9);
  EXPECT_FLOAT_EQ(kernel_->Get<Feed::PositionConverter>("WheelPositionConvert")->GetWorldPositionOf(0).z,
                  40.0f);
  EXPECT_EQ(kernel_->Get<Feed::WheelLampPerformanceSetting>()->TrainRounds, 4);
  EXPECT_EQ(kernel_->Get<Feed::WheelLampPerformanceSetting>()->NormalRounds, 5);
  EXPECT_EQ(kernel_->Get<Feed::LampBaseRatioSetting>()->BigBarMag, 100);
  // The light counters drive the bound bright layer.
  auto lamps = kernel_->Get<Feed::IBrightLampsView>();
  // The view is shared, so this is the same object that the room holder switches; it is set up
  // before the holder touches it.
  lamps->SetUp();
  kernel_->Get<Feed::LampRoomHolder>()->ClearAllLamps();
  // One check-in after the clear is enough to light position 12, and its neighbour 11 stays dark,
  // so the position reaches the view without a shift.
  kernel_->Get<Feed::LampRoomHolder>()->CheckIn(12);
  EXPECT_TRUE(lamps->IsLampOn(12));
  EXPECT_FALSE(lamps->IsLampOn(11));
}

}  // namespace LampModulesTest
