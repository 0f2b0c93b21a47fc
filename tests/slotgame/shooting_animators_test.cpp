/*
 * Runs shots around a ring of 24 lamps and checks their timing, the lamps left lit and the order
 * of the events. Shots and a pattern of group sizes go into the queue; the dispatcher takes one
 * group per emission, gives it to the single or the double animator and moves on when that has
 * finished. Time passes through AnimatorUpdate alone. The animators share one lamp room, so Lit()
 * shows their combined light, and log_ keeps emissions and the end in one sequence. The last test
 * puts the whole animator set on top of the same dispatcher.
 */
#include "slotgame/lamps/shooting_animators.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/timer/alarm.h"
#include "once_more_view_fake.h"
#include "slotgame/animation/animation_players.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/wheel_animation.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/lamp_settings.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/lamps/position_trackers.h"
#include "slotgame/lamps/shooting_animator_set.h"
#include "support/call_recorder.h"

namespace {

using namespace GameLogic::AnimationSystem;
namespace Feed = GameLogic::LittlePirrinGame;
using GameFramework::Timer::ActionOfAlarm;
using GameFramework::Timer::Alarm;

class ShootingAnimatorsTest : public ::testing::Test {
 protected:
  ShootingAnimatorsTest() {
    auto& sound = runtime_.CreateObject("SoundPlayer");
    auto* effects =
        sound.AddComponent<GameFramework::Audio::SoundPlayer>(sound.AddComponent<Engine::AudioSource>());
    // The sound package is empty; these tests look at lamps and events, not at sounds.
    sounds_ = std::make_shared<GameFramework::Audio::GameSoundPlayer>(
        Engine::DI::NonOwning(effects), std::make_shared<GameFramework::Audio::SoundPackage>());
    selector_ =
        std::make_shared<PositionTrackerSelector>(std::make_shared<CounterClockwisePositionTracker>(),
                                                  std::make_shared<ClockwisePositionTracker>(), lamps_);
    auto singles = std::vector<std::shared_ptr<SingleAnimationPlayer>>();
    for (int i = 0; i < 5; ++i) singles.push_back(std::make_shared<SingleAnimationPlayer>());
    // Both animators get lights and alarms of their own but share the tracker selector, the sounds
    // and the setting.
    single_ = std::make_shared<SingleShootingAnimator>(std::make_shared<SingleAnimationPlayer>(), NewLight(),
                                                       NewAlarm(), selector_, sounds_, setting_);
    double_ = std::make_shared<DoubleShootingAnimator>(
        std::vector<std::shared_ptr<WheelAnimation>>{NewLight(), NewLight()},
        std::make_shared<MultiAnimationPlayer>(singles, std::make_shared<NullAnimationPlayer>(), 0.1f),
        NewAlarm(), selector_, sounds_, setting_);
    counter_ = std::make_shared<ShootingInfoScoreDisplayer>();
    dispatcher_ = std::make_shared<ShootingAnimatorDispatcher>(
        std::make_shared<ShootingEmitterPool>(single_, double_, std::make_shared<NullShootingAnimator>()),
        counter_, std::make_shared<NullShootingAnimator>());
    queue_ = std::make_shared<ShootingEmitQueue>();
    dispatcher_->SetEmitQueue(queue_);
    dispatcher_->SetUp();
    // The count is the size of the group just emitted, and 0 marks the emission that finds the
    // queue empty.
    emits_ = dispatcher_->RegisterOnEmitEndEvent(
        [this](int count) { log_.push_back("emit " + std::to_string(count)); });
    end_ = dispatcher_->RegisterOnShootingEnd([this] { log_.push_back("end"); });
  }

  // Every light keeps its own frames, yet all of them draw on the same lamps.
  std::shared_ptr<WheelAnimation> NewLight() {
    return std::make_shared<WheelAnimation>(std::make_shared<ActionOfFrameContainer>(),
                                            std::make_shared<WheelAnimationPerformer>(lamps_),
                                            std::make_shared<MockNormalAnimationSoundPlayer>());
  }
  static std::shared_ptr<ActionOfAlarm> NewAlarm() {
    return std::make_shared<ActionOfAlarm>(std::make_shared<Alarm>());
  }

  // Directions alternate, beginning counter-clockwise: for {2, 20, 9, 17} the shots to 2 and 9 run
  // counter-clockwise and those to 20 and 17 clockwise.
  ShootingInfos Shots(const std::vector<int>& destinations) {
    ShootingInfos infos;
    for (std::size_t i = 0; i < destinations.size(); ++i) {
      auto info = std::make_shared<ShootingInfo>();
      info->isClockwise = i % 2 == 1;
      info->destination = destinations[i];
      infos.push_back(info);
    }
    return infos;
  }

  // Resets first, since the start position and the duration set afterwards belong to the new run.
  // The pattern's sizes add up to the number of shots, as in {2, 1, 1} for four. A light stays
  // 0.02 s on a frame.
  void Prepare(int start, const std::vector<int>& pattern, const ShootingInfos& shots) {
    dispatcher_->Reset();
    dispatcher_->SetStartPosition(start);
    dispatcher_->SetPlayNextDuration(0.02f);
    queue_->SetEmitContents(pattern, shots);
  }

  // Goes through the lamps in rising order, so expected lists are written sorted and not in the
  // order of arrival.
  std::vector<int> Lit() const {
    std::vector<int> lit;
    for (int lamp = 0; lamp < 24; ++lamp)
      if (view_->IsLampOn(lamp)) lit.push_back(lamp);
    return lit;
  }

  Engine::Runtime runtime_;
  std::shared_ptr<Feed::MockBrightLampView> view_ = std::make_shared<Feed::MockBrightLampView>();
  // Initialised from view_, which therefore has to be declared above it.
  std::shared_ptr<Feed::LampRoomHolder> lamps_ = std::make_shared<Feed::LampRoomHolder>(
      view_, std::make_shared<Feed::LampsRoomModel>(std::vector<int>(24, 0)));
  std::shared_ptr<Feed::WheelLampPerformanceSetting> setting_ =
      std::make_shared<Feed::WheelLampPerformanceSetting>();
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> sounds_;
  std::shared_ptr<PositionTrackerSelector> selector_;
  std::shared_ptr<SingleShootingAnimator> single_;
  std::shared_ptr<DoubleShootingAnimator> double_;
  std::shared_ptr<ShootingInfoScoreDisplayer> counter_;
  std::shared_ptr<ShootingAnimatorDispatcher> dispatcher_;
  std::shared_ptr<ShootingEmitQueue> queue_;
  std::vector<std::string> log_;
  // The subscriptions come after log_ and are destroyed before it, so their handlers do not
  // outlive the list they write to.
  Engine::Subscription emits_;
  Engine::Subscription end_;
};

TEST_F(ShootingAnimatorsTest, GroupsFireInTurnAndTheEndComesBeforeTheEmptyEmission) {
  Prepare(13, {2, 1, 1}, Shots({2, 20, 9, 17}));
  dispatcher_->Emit();
  EXPECT_EQ(log_, (std::vector<std::string>{"emit 2"}));
  // The first group is already counted, but its lights still wait, so just the start lamp is on.
  EXPECT_EQ(Lit(), (std::vector<int>{13}));
  // 2000 steps of 0.01 s make 20 s, ample time for all three groups.
  for (int step = 0; step < 2000; ++step) dispatcher_->AnimatorUpdate(0.01f);
  EXPECT_EQ(log_, (std::vector<std::string>{"emit 2", "emit 1", "emit 1", "end", "emit 0"}));
  // The start lamp and all four destinations stay lit once the shots are over.
  EXPECT_EQ(Lit(), (std::vector<int>{2, 9, 13, 17, 20}));
  EXPECT_EQ(counter_->GetCurrentDisplayIndex(), 0);  // the empty group's count
}

TEST_F(ShootingAnimatorsTest, AShotToItsOwnLampRunsTwoLapsAfterTheWait) {
  Prepare(5, {1}, Shots({5}));
  dispatcher_->Emit();
  int steps = 0;
  // Three entries mean that the emission, the end and the empty emission have all come. The cap on
  // steps keeps a shot that never ends from hanging the test.
  while (log_.size() < 3 && steps < 10000) {
    dispatcher_->AnimatorUpdate(0.001f);
    ++steps;
    // 1.49 s is just inside the 1.5 s wait, so nothing has moved yet.
    if (steps == 1490) {
      EXPECT_EQ(Lit(), (std::vector<int>{5}));
    }
    // A frame comes after its 0.02 s: frame 0 at 1.52 s, frame 1 at 1.54 s and frame 2 at 1.56 s,
    // so 1.55 s falls into frame 1. Two laps are 2 * 24 = 48 moves, and with frame 0 that makes 49
    // frames.
    if (steps == 1550) {  // frame 1, counter-clockwise; the start lamp keeps its own light
      EXPECT_EQ(Lit(), (std::vector<int>{4, 5}));
    }
  }
  // 1.5 s of waiting, then 49 frames of 0.02 s.
  EXPECT_NEAR(static_cast<float>(steps) * 0.001f, 2.48f, 0.003f);
  EXPECT_EQ(log_, (std::vector<std::string>{"emit 1", "end", "emit 0"}));
  EXPECT_EQ(Lit(), (std::vector<int>{5}));
}

TEST_F(ShootingAnimatorsTest, AStopDuringTheWaitKeepsEveryLightStill) {
  // A group of one goes to the single animator and a group of two to the double, so both kinds of
  // stop are covered.
  for (const std::vector<int>& pattern : {std::vector<int>{1}, std::vector<int>{2}}) {
    // Both rounds use the same fixture, so lamps and log entries of the first must not reach the
    // second.
    lamps_->ClearAllLamps();
    log_.clear();
    Prepare(3, pattern, Shots(pattern[0] == 1 ? std::vector<int>{8} : std::vector<int>{8, 10}));
    dispatcher_->Emit();
    // 1.0 s lies within the 1.5 s wait, before any light has moved.
    dispatcher_->AnimatorUpdate(1.0f);
    dispatcher_->Stop();
    // Another 10 s would carry an unstopped shot to its end; the log must still hold nothing but
    // the first emission.
    for (int step = 0; step < 100; ++step) dispatcher_->AnimatorUpdate(0.1f);
    EXPECT_EQ(Lit(), (std::vector<int>{3}));
    EXPECT_EQ(log_.size(), 1u);
  }
}

TEST_F(ShootingAnimatorsTest, EmittersTakeOnlyTheirGroupSize) {
  try {
    // One shot is too few for the double animator. The message is compared in full and has to
    // state the length it was given.
    double_->Load(Shots({4}));
    ADD_FAILURE() << "no error";
  } catch (const GameFramework::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "shoointing info is not equal to two, shooting info length:1");
  }
  EXPECT_THROW(single_->Load({}), GameFramework::ArgumentException);
}

TEST_F(ShootingAnimatorsTest, TheSetShootsTheAdditionalAwardsAndHidesThePanelBeforeItsEnd) {
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  ShootingInfos pooled;
  // The test keeps its own handles on the pooled infos so that it can read what the set writes
  // into them.
  for (int i = 0; i < 24; ++i) pooled.push_back(std::make_shared<ShootingInfo>());
  ShootingAnimatorSet set(dispatcher_, queue_,
                          std::make_shared<EmitPatternCreator>(std::make_shared<Engine::Random>(5u)),
                          std::make_shared<ShootingInfoPool>(pooled), sounds_,
                          SlotGameTest::RecordingOnceMorePresenter(recorder));
  // Groups of one: the three additional awards are fired one after another.
  set.SetEmitPattern({1});  // the fixture has set the dispatcher up already
  auto end = set.RegisterOnEndOfSet([&] { recorder->Record("set end"); });
  auto award = std::make_shared<Feed::DrawAwardData>();
  // The main award gives the lamp the shots start from, which is why 13 is among the lit lamps at
  // the end.
  award->AwardID = 13;
  for (int destination : {2, 20, 9}) {
    award->AdditionalAwards.push_back({});
    award->AdditionalAwards.back().AwardID = destination;
    award->AdditionalAwards.back().Score = 10;
  }
  set.SetDrawAward(award);
  // The second award lands in the second pooled info, and its odd index makes it clockwise.
  EXPECT_EQ(pooled[1]->destination, 20);
  EXPECT_EQ(pooled[1]->gainScore, 10);
  EXPECT_TRUE(pooled[1]->isClockwise);
  set.Start();
  for (int step = 0; step < 2000; ++step) set.AnimatorUpdate(0.01f);
  // The amount starts at 0 and grows by one with each shot. The last 3 appears again after the
  // set's end because the empty emission follows the end and adds nothing.
  EXPECT_EQ(recorder->Calls(),
            (std::vector<std::string>{
                "OnceMoreAwardView.Show", "OnceMoreAwardView.SetOnceMoreLampAmount 0",
                "OnceMoreAwardView.SetOnceMoreLampAmount 1", "OnceMoreAwardView.SetOnceMoreLampAmount 2",
                "OnceMoreAwardView.SetOnceMoreLampAmount 3", "OnceMoreAwardView.PlayHideAnimation", "set end",
                "OnceMoreAwardView.SetOnceMoreLampAmount 3"}));
  EXPECT_EQ(Lit(), (std::vector<int>{2, 9, 13, 20}));
  // A gold award is another kind of award and is refused with an exception.
  EXPECT_THROW(set.SetDrawAward(std::make_shared<Feed::GoldAward>()), GameFramework::ArgumentException);
}

}  // namespace
