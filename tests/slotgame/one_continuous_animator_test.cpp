/*
 * Spins three lights around a ring of 24 lamps and checks the time taken, the lamps lit, the notes
 * played and the end reports. The fixture wires a real animator, tracker and lamp room to a mock
 * lamp view, and RunToEnd drives time in small steps while it samples the lit lamps at two known
 * moments. A spin needs SetUpAnimator once, then Prepare, Start and updates. Start positions carry
 * over from spin to spin, so tests that expect lamp 0 reset the position before Prepare.
 */
#include "slotgame/lamps/one_continuous_animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "slotgame/animation/animation_players.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/wheel_animation.h"
#include "slotgame/award/award_records.h"
#include "slotgame/lamps/lamp_settings.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/lamps/one_continuous_animator_set.h"

namespace {

using namespace GameLogic::AnimationSystem;
namespace Feed = GameLogic::LittlePirrinGame;

// Counts what the animator asks of its sound player. It is handed to the animator and not to the
// single lights, which have mock players of their own, so a frame counts as one note even while
// three lights move.
class ScaleRecorder : public INormalAnimationSoundPlayer {
 public:
  void PlayRoundSound() override { ++notes; }
  void SwitchToLastRoundPlayer(int fromLast) override { switches.push_back(fromLast); }
  void Init() override { ++inits; }
  void SetUp() override { ++setUps; }
  int notes = 0;
  int inits = 0;
  int setUps = 0;
  std::vector<int> switches;
};

class OneContinuousAnimatorTest : public ::testing::Test {
 protected:
  // Ten lights share one lamp room. The two trailing settings of SetUpAnimator need only three of
  // them: the leader and one light for each setting.
  OneContinuousAnimatorTest() {
    std::vector<std::shared_ptr<WheelAnimation>> animations;
    for (int i = 0; i < 10; ++i)
      animations.push_back(std::make_shared<WheelAnimation>(
          std::make_shared<ActionOfFrameContainer>(), std::make_shared<WheelAnimationPerformer>(lamps_),
          std::make_shared<MockNormalAnimationSoundPlayer>()));
    tracker_->SetCountsOfOneRound(24);
    animator_ = std::make_shared<OneContinuousAnimator>(
        std::make_shared<BatchAnimationPlayer>(), tracker_,
        std::make_shared<OneContinuousAnimation>(animations, std::make_shared<PositionsModifyer>()), scale_,
        std::make_shared<Feed::WheelLampPerformanceSetting>());
  }

  void SetUpAnimator() {
    animator_->SetUp();
    animator_->SetSequenceWheelLampAnimation(
        {SequenceAnimationSetting(1, 34), SequenceAnimationSetting(2, 36)});
    end_ = animator_->RegisterOnEndOfAnimator([this] { ++ends_; });
  }

  // The destination comes before the durations because a slow-down counted from the end needs a
  // track to count on. The gaps between frames are 0.18 s up to frame 6, then 0.01 s, then 0.3 s
  // between the last slowLamps frames.
  void Prepare(int destination, int slowLamps) {
    animator_->Init();
    animator_->SetDestination(destination);
    animator_->SetDurationFromStart(0.18f, 0);
    animator_->SetDurationFromStart(0.01f, 6);
    animator_->SetDurationFromEnd(0.3f, slowLamps);
  }

  // Scans the ring in lamp order, so the result is sorted by lamp number and not by light: lights
  // on 23, 0 and 1 would read {0, 1, 23}.
  std::vector<int> Lit() const {
    std::vector<int> lit;
    for (int lamp = 0; lamp < 24; ++lamp)
      if (view_->IsLampOn(lamp)) lit.push_back(lamp);
    return lit;
  }

  // Steps of 1 ms until the spin ends; the seconds it took.
  float RunToEnd() {
    const int before = ends_;
    int steps = 0;
    // The cap of 10000 steps stops the loop after 10 s of animation if no end is reported. The
    // returned 10 s then fails the caller's time check instead of hanging the test.
    while (ends_ == before && steps < 10000) {
      animator_->AnimatorUpdate(0.001f);
      ++steps;
      // Frame 0 comes at 0.1 s and frame 6 at 0.1 + 6 x 0.18 = 1.18 s. At 1.505 s another 32 fast
      // frames have passed, which gives frame 38. The reading falls halfway between frame 38 at
      // 1.50 s and frame 39 at 1.51 s, so small rounding can't move it to a neighbour.
      if (steps == 1505) raceLit_ = Lit();   // the leader's frame 38
      if (steps == 2125) aloneLit_ = Lit();  // its frame 100, after both trailing lights ended
    }
    return static_cast<float>(steps) * 0.001f;
  }

  // Declared before lamps_, whose initializer uses it: members are initialized in the order of
  // declaration.
  std::shared_ptr<Feed::MockBrightLampView> view_ = std::make_shared<Feed::MockBrightLampView>();
  std::shared_ptr<Feed::LampRoomHolder> lamps_ = std::make_shared<Feed::LampRoomHolder>(
      view_, std::make_shared<Feed::LampsRoomModel>(std::vector<int>(24, 0)));
  std::shared_ptr<ClockwisePositionTracker> tracker_ = std::make_shared<ClockwisePositionTracker>();
  std::shared_ptr<ScaleRecorder> scale_ = std::make_shared<ScaleRecorder>();
  std::shared_ptr<OneContinuousAnimator> animator_;
  Engine::Subscription end_;
  int ends_ = 0;
  std::vector<int> raceLit_;
  std::vector<int> aloneLit_;
};

TEST_F(OneContinuousAnimatorTest, ASpinLastsByItsSlowLampsAndLeavesTheDrawnLampLit) {
  SetUpAnimator();
  struct Case {
    int slowLamps;
    float seconds;
  };
  // For 5 slow lamps: 0.1 + 6 x 0.18 + 110 x 0.01 + 4 x 0.3 = 3.48 s. Four more slow lamps turn
  // four gaps of 0.01 s into gaps of 0.3 s, which adds 1.16 s and gives 4.64 s.
  for (const Case c : {Case{5, 3.48f}, Case{9, 4.64f}}) {
    // A finished spin leaves its drawn lamp lit, so the ring is cleared to let the readings come
    // from this spin alone.
    lamps_->ClearAllLamps();
    animator_->SetPositionalAtZero();
    Prepare(0, c.slowLamps);
    scale_->notes = 0;
    scale_->switches.clear();
    animator_->Start();
    EXPECT_NEAR(RunToEnd(), c.seconds, 0.003f) << c.slowLamps;
    EXPECT_EQ(Lit(), (std::vector<int>{0}));
    // Five laps of 24 lamps plus the start lamp make 121 frames, with one note each. The switch to
    // the last-round sound comes once and carries the number of slow lamps.
    EXPECT_EQ(scale_->notes, 121);
    EXPECT_EQ(scale_->switches, (std::vector<int>{c.slowLamps}));
    // In the race the leader and both trailing lights hold three neighbouring lamps; later it runs alone.
    EXPECT_EQ(raceLit_, (std::vector<int>{12, 13, 14}));
    EXPECT_EQ(aloneLit_, (std::vector<int>{4}));
  }
  EXPECT_EQ(ends_, 2);
  EXPECT_EQ(scale_->inits, 2);
  EXPECT_EQ(scale_->setUps, 1);
}

TEST_F(OneContinuousAnimatorTest, TheNextSpinStartsWhereTheLastStoppedAndAtZeroAfterTheReset) {
  SetUpAnimator();
  Prepare(7, 5);
  // SetDestination has already moved the stored start to the new destination, before the spin
  // runs. The track of this spin still begins at 0; the 7 is where the next one begins.
  EXPECT_EQ(animator_->GetStartPosition(), 7);
  animator_->Start();
  RunToEnd();
  EXPECT_EQ(Lit(), (std::vector<int>{7}));
  lamps_->ClearAllLamps();
  Prepare(3, 5);
  animator_->Start();
  animator_->AnimatorUpdate(0.1f);  // the first frame: the start lamp under all three lights
  EXPECT_EQ(Lit(), (std::vector<int>{7}));
  animator_->Stop();
  // The reset has to come before Prepare, since the track is laid out from the stored start when
  // the destination is set. Without it this spin would begin at 3, the destination of the stopped
  // one.
  animator_->SetPositionalAtZero();
  lamps_->ClearAllLamps();
  Prepare(3, 5);
  animator_->Start();
  animator_->AnimatorUpdate(0.1f);
  EXPECT_EQ(Lit(), (std::vector<int>{0}));
}

TEST_F(OneContinuousAnimatorTest, EndListenersAllRunUntilCleared) {
  SetUpAnimator();
  int second = 0;
  auto more = animator_->RegisterOnEndOfAnimator([&] { ++second; });
  Prepare(2, 6);
  animator_->Start();
  RunToEnd();
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(second, 1);
  animator_->ClearOnEndOfMove();
  lamps_->ClearAllLamps();
  Prepare(4, 6);
  animator_->Start();
  // No listener is left to raise ends_, so RunToEnd would run to its cap. Six seconds of fixed
  // steps outlast the spin, and the lit lamp 4 shows that it finished although nobody was told.
  for (int step = 0; step < 6000; ++step) animator_->AnimatorUpdate(0.001f);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Lit(), (std::vector<int>{4}));
}

TEST_F(OneContinuousAnimatorTest, TheSetDrawsFiveToNineSlowLampsAndStartsAtZeroAfterTheReset) {
  auto speed = std::make_shared<ContinuousAnimatorSpeed>();
  // The fixed seed makes the 30 draws repeatable, so the check that 5, 6, 7, 8 and 9 all turn up
  // gives the same result on each run.
  OneContinuousAnimatorSet set(animator_, speed, std::make_shared<Engine::Random>(11u));
  set.SetUp();
  EXPECT_EQ(speed->currentFirstDuration, 0.18f);
  auto end = set.RegisterOnEndOfSet([this] { ++ends_; });
  auto award = std::make_shared<Feed::DrawAwardData>();
  std::set<int> slowLamps;
  for (int spin = 0; spin < 30; ++spin) {
    set.ResetPos();
    set.SetDrawAward(award);
    set.Start();
    const float seconds = RunToEnd();
    // 0.1 + 6 x 0.18 + (115 - k) x 0.01 + (k - 1) x 0.3 for k slow lamps
    const int k = static_cast<int>(std::lround((seconds - 3.48f) / 0.29f)) + 5;
    // The count is recovered from the time, as each slow lamp adds 0.29 s: 4.06 s gives 0.58 /
    // 0.29 = 2, so k = 7. The time is then checked against the rounded count, which catches a spin
    // that lies between two counts.
    EXPECT_NEAR(seconds, 3.48f + 0.29f * static_cast<float>(k - 5), 0.003f);
    slowLamps.insert(k);
  }
  EXPECT_EQ(slowLamps, (std::set<int>{5, 6, 7, 8, 9}));
  EXPECT_EQ(ends_, 30);
  EXPECT_EQ(scale_->switches.size(), 30u);

  award->AwardID = 9;
  set.SetDrawAward(award);
  set.Start();
  set.AnimatorUpdate(0.5f);
  set.Stop();
  // Ten seconds would be enough for any of the spins above, so an unchanged ends_ shows that a
  // stopped set neither goes on nor reports an end.
  for (int step = 0; step < 100; ++step) set.AnimatorUpdate(0.1f);
  EXPECT_EQ(ends_, 30);
  set.ResetPos();
  lamps_->ClearAllLamps();
  set.SetDrawAward(award);
  set.Start();
  set.AnimatorUpdate(0.1f);
  EXPECT_EQ(Lit(), (std::vector<int>{0}));
}

TEST(OneContinuousAnimation, RefusesASlowDownBeforeItsTrackAndTooManyTrailingLights) {
  auto view = std::make_shared<Feed::MockBrightLampView>();
  auto lamps = std::make_shared<Feed::LampRoomHolder>(
      view, std::make_shared<Feed::LampsRoomModel>(std::vector<int>(24, 0)));
  std::vector<std::shared_ptr<WheelAnimation>> animations;
  for (int i = 0; i < 3; ++i)
    animations.push_back(std::make_shared<WheelAnimation>(
        std::make_shared<ActionOfFrameContainer>(), std::make_shared<WheelAnimationPerformer>(lamps),
        std::make_shared<MockNormalAnimationSoundPlayer>()));
  OneContinuousAnimation animation(animations, std::make_shared<PositionsModifyer>());
  // An empty track has no last frame to count back from, so registering an action from the end
  // must throw.
  animations[0]->SetPositions({});
  try {
    animation.RegisterActionOfFrameFromEnd(5, [] {});
    ADD_FAILURE() << "no error";
  } catch (const GameFramework::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "please assgin animation frames beforehand");
  }
  // One of the three lights is the leader, which leaves room for two trailing settings; the third
  // one is refused.
  EXPECT_THROW(animation.SetSequenceAnimationSetting(std::vector<SequenceAnimationSetting>(3, {1, 1})),
               GameFramework::ArgumentOutOfRangeException);
  animation.SetSequenceAnimationSetting({SequenceAnimationSetting(1, 34), SequenceAnimationSetting(2, 36)});
  EXPECT_EQ(animation.GetSettingAnimations(), animations);
}

}  // namespace
