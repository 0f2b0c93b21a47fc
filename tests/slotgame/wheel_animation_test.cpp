/*
 * Tests the wheel animations layer by layer, from single frames up to the reset of a whole show.
 * An animation goes through a list of lamp positions one frame at a time, and players turn elapsed
 * time into such frames for one animation, a batch or a pool. Above them a container plays queued
 * animator sets in turn, and a reset command stops everything at once. Time is passed in by hand,
 * so no test waits on a clock. Results are read from a mock view of the ring, from event lists and
 * from a call recorder.
 */
#include "slotgame/animation/wheel_animation.h"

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
#include "recording_show_sets.h"
#include "slotgame/animation/animation_players.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/lamp_settings.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/lamps/one_continuous_animator.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animator_set.h"
#include "slotgame/lamps/shooting_animators.h"
#include "slotgame/lamps/shooting_records.h"
#include "support/call_recorder.h"

namespace {

using namespace GameLogic::AnimationSystem;
using GameLogic::LittlePirrinGame::BaseAwardData;
using GameLogic::LittlePirrinGame::LampRoomHolder;
using GameLogic::LittlePirrinGame::LampsRoomModel;
using GameLogic::LittlePirrinGame::MockBrightLampView;

// googletest makes a new fixture for each test, so each starts with a dark ring of 24 lamps. All
// animations of one test share that ring through lamps_.
class WheelAnimationTest : public ::testing::Test {
 protected:
  // Each animation gets its own frame actions and performer, so actions or activity set on one do
  // not touch another.
  std::shared_ptr<WheelAnimation> NewAnimation(std::vector<int> positions) {
    auto animation = std::make_shared<WheelAnimation>(std::make_shared<ActionOfFrameContainer>(),
                                                      std::make_shared<WheelAnimationPerformer>(lamps_),
                                                      std::make_shared<MockNormalAnimationSoundPlayer>());
    animation->SetPositions(std::move(positions));
    return animation;
  }
  // The player comes back set up but not started; the interval is in seconds per frame.
  std::shared_ptr<SingleAnimationPlayer> NewPlayer(const std::shared_ptr<WheelAnimation>& animation,
                                                   float interval) {
    auto player = std::make_shared<SingleAnimationPlayer>();
    player->SetUp();
    player->SetPlayNextDuration(interval);
    player->SetAnimation(animation);
    return player;
  }
  // Lamps are listed in ascending order, whatever order they were lit in, so expected lists must
  // be ascending too.
  std::vector<int> Lit() const {
    std::vector<int> lit;
    for (int lamp = 0; lamp < 24; ++lamp) {
      if (view_->IsLampOn(lamp)) lit.push_back(lamp);
    }
    return lit;
  }

  // Must stay above lamps_, whose initialiser uses it.
  std::shared_ptr<MockBrightLampView> view_ = std::make_shared<MockBrightLampView>();
  std::shared_ptr<LampRoomHolder> lamps_ =
      std::make_shared<LampRoomHolder>(view_, std::make_shared<LampsRoomModel>(std::vector<int>(24, 0)));
};

using Lamps = std::vector<int>;

TEST_F(WheelAnimationTest, ASinglePlayerLightsOneLampPerIntervalAndStopsInTheStepOfTheLastFrame) {
  auto animation = NewAnimation({3, 4, 5});
  auto player = NewPlayer(animation, 0.1f);
  std::vector<std::string> events;
  // The player's state is read when the end is raised, not now: "end" would mean that it was still
  // running at that moment.
  auto end =
      animation->RegisterOnEndOfAnimation([&] { events.push_back(player->IsRunning() ? "end" : "late"); });
  player->Start();
  // The first frame waits for a full interval after Start: 0.05 s lights nothing, and the second
  // 0.05 s completes the 0.1 s for lamp 3.
  player->AnimatorUpdate(0.05f);
  EXPECT_EQ(Lit(), Lamps{});
  player->AnimatorUpdate(0.05f);
  EXPECT_EQ(Lit(), Lamps{3});
  player->AnimatorUpdate(0.1f);
  EXPECT_EQ(Lit(), Lamps{4});
  EXPECT_TRUE(events.empty());
  player->AnimatorUpdate(0.1f);
  EXPECT_EQ(Lit(), Lamps{5});
  // The player's own stop was registered first, so it has run when the later listener hears the end.
  EXPECT_EQ(events, std::vector<std::string>{"late"});
  EXPECT_FALSE(player->IsRunning());
  // An update after the stop does nothing: the last lamp stays lit and the end is not raised
  // again.
  player->AnimatorUpdate(1.0f);
  EXPECT_EQ(Lit(), Lamps{5});
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(WheelAnimationTest, ALongUpdatePerformsSeveralFramesAndCarriesTheRest) {
  auto animation = NewAnimation({0, 1, 2, 3, 4, 5, 6, 7});
  auto player = NewPlayer(animation, 0.01f);
  player->Start();
  // Three intervals of 0.01 s fit into 0.035 s, so frames 0 to 2 are performed. The counter then
  // names the next frame, 3, while the lamp of frame 2 is lit.
  player->AnimatorUpdate(0.035f);
  EXPECT_EQ(animation->GetCurrentFrame(), 3);
  EXPECT_EQ(Lit(), Lamps{2});
  player->AnimatorUpdate(0.004f);  // 0.005 s is carried: not yet a full interval
  EXPECT_EQ(animation->GetCurrentFrame(), 3);
  // The carried 0.005 s plus 0.004 s made 0.009 s; with 0.002 s more it is 0.011 s, enough for the
  // fourth frame.
  player->AnimatorUpdate(0.002f);
  EXPECT_EQ(animation->GetCurrentFrame(), 4);
}

TEST_F(WheelAnimationTest, AnIntervalChangedByAFrameActionAppliesToTheRestOfTheUpdate) {
  auto animation = NewAnimation({0, 1, 2, 3, 4});
  auto player = NewPlayer(animation, 0.1f);
  // Runs inside the player's update, while time is still left to spend. With the old interval the
  // 0.15 s left over would pay for one more frame at once.
  animation->AddActionOfFrame(ActionOfFrame(2, [&] { player->SetPlayNextDuration(0.3f); }));
  player->Start();
  player->AnimatorUpdate(0.45f);  // frames 0, 1, 2; 0.15 s left
  EXPECT_EQ(animation->GetCurrentFrame(), 3);
  // 0.15 s and 0.14 s make 0.29 s, just short of the new 0.3 s; the next 0.02 s passes it.
  player->AnimatorUpdate(0.14f);
  EXPECT_EQ(animation->GetCurrentFrame(), 3);
  player->AnimatorUpdate(0.02f);
  EXPECT_EQ(animation->GetCurrentFrame(), 4);
  EXPECT_FLOAT_EQ(player->GetPlayNextDuration(), 0.3f);
}

TEST_F(WheelAnimationTest, AnInactivePerformerMovesWithoutLightingUntilActivated) {
  auto animation = NewAnimation({3, 4, 5});
  animation->SetActive(false);
  // Frames are triggered directly, without a player. The position moves on to 5 and the end is
  // reached although no lamp lights.
  for (int frame = 0; frame < 3; ++frame) animation->TriggerCurrentFrame();
  EXPECT_TRUE(animation->IsEnd());
  EXPECT_EQ(animation->GetCurrentPos(), 5);
  EXPECT_EQ(Lit(), Lamps{});
  // Activation lights the lamp of the current position at once, without another frame.
  animation->SetActive(true);
  EXPECT_EQ(Lit(), Lamps{5});
}

TEST_F(WheelAnimationTest, FrameActionsRunOnceEachInOrderAndEndListenersAllRun) {
  auto animation = NewAnimation({1, 2, 3});
  std::vector<std::string> calls;
  // The two actions of frame 1 are added around one of frame 2, to show that the frame decides
  // first and the order of adding second.
  animation->AddActionOfFrame(ActionOfFrame(1, [&] { calls.push_back("first"); }));
  animation->AddActionOfFrame(ActionOfFrame(2, [&] { calls.push_back("other frame"); }));
  animation->AddActionOfFrame(ActionOfFrame(1, [&] { calls.push_back("second"); }));
  auto endA = animation->RegisterOnEndOfAnimation([&] { calls.push_back("end A"); });
  auto endB = animation->RegisterOnEndOfAnimation([&] { calls.push_back("end B"); });
  // Three positions need three triggers; the two extra ones must not raise the end again.
  for (int step = 0; step < 5; ++step) animation->TriggerCurrentFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "other frame", "end A", "end B"}));

  calls.clear();
  // Resetting a subscription removes its own listener only, so "end B" is still heard in the next
  // run.
  endA.Reset();
  // Going back to the start lets the end be raised again. ResetFrames drops the frame actions,
  // which is why none of them shows up in the second run.
  animation->GoBackToStart();
  animation->ResetFrames();
  for (int step = 0; step < 3; ++step) animation->TriggerCurrentFrame();
  EXPECT_EQ(calls, std::vector<std::string>{"end B"});
  // Removes "end B" although its subscription is still held, so the third run adds nothing to the
  // list.
  animation->ClearOnEndOfAnimation();
  animation->GoBackToStart();
  for (int step = 0; step < 3; ++step) animation->TriggerCurrentFrame();
  EXPECT_EQ(calls, std::vector<std::string>{"end B"});
}

TEST_F(WheelAnimationTest, AnAnimationWithoutFramesEndsAtOnceAndBadFramesAreErrors) {
  auto animation = NewAnimation({});
  int ends = 0;
  auto end = animation->RegisterOnEndOfAnimation([&] { ++ends; });
  // With no positions there is no frame to perform, so the first trigger raises the end directly.
  animation->TriggerCurrentFrame();
  EXPECT_EQ(ends, 1);
  EXPECT_NO_THROW(animation->OnEnd());
  WheelAnimationPerformer performer(lamps_);
  performer.SetPositions({1, 2});
  // Two positions allow frames 0 and 1 only; 2 and -1 are the nearest values outside on either
  // side.
  EXPECT_THROW(performer.PerformFameOf(2), GameFramework::IndexOutOfRangeException);
  EXPECT_THROW(performer.TurnOffFrameOf(-1), GameFramework::IndexOutOfRangeException);
}

TEST_F(WheelAnimationTest, ABatchEndsItsAnimationsAtTheirOwnTicksAndStopsWithTheLongest) {
  BatchAnimationPlayer batch;
  batch.SetUp();
  int tick = 0;
  std::vector<int> endTicks;
  std::vector<Engine::Subscription> ends;
  for (int length : {10, 8, 6}) {
    std::vector<int> positions;
    for (int i = 0; i < length; ++i) positions.push_back(i);
    auto animation = NewAnimation(positions);
    // The listener notes the tick that is current when the end comes. The subscriptions go into a
    // vector that outlives the loop body.
    ends.push_back(animation->RegisterOnEndOfAnimation([&] { endTicks.push_back(tick); }));
    batch.AsignAnimation(animation);
  }
  batch.Start();
  // No interval was set, so this is the batch's default. It equals the update below, so each tick
  // performs one frame of each animation still running.
  EXPECT_FLOAT_EQ(batch.GetPlayNextDuration(), 0.1f);
  // The limit of 20 keeps a batch that never stops from hanging the test.
  while (batch.IsRunning() && tick < 20) {
    ++tick;
    batch.AnimatorUpdate(0.1f);
  }
  // The animations were added longest first but end shortest first: 6, 8 and 10 frames at one
  // frame a tick.
  EXPECT_EQ(endTicks, (std::vector<int>{6, 8, 10}));
  EXPECT_EQ(tick, 10);
}

TEST_F(WheelAnimationTest, APoolOfFiveHandsTheSixthAnimationToTheNullPlayer) {
  std::vector<std::shared_ptr<SingleAnimationPlayer>> players;
  for (int i = 0; i < 5; ++i) players.push_back(std::make_shared<SingleAnimationPlayer>());
  // The second argument is what the pool falls back on when none of its five players is free.
  MultiAnimationPlayer pool(players, std::make_shared<NullAnimationPlayer>());
  pool.SetUp();
  // Free players are handed out in list order, so the i-th animation gets the i-th player.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(pool.AsignAnimation(NewAnimation({i})), players[static_cast<std::size_t>(i)]);
  pool.Start();
  // Start reaches the players that hold an animation: the third runs, the fourth has none and
  // stays idle.
  EXPECT_TRUE(players[2]->IsRunning());
  EXPECT_FALSE(players[3]->IsPlaying());
  pool.UpdatePlayers(0.1f);
  EXPECT_EQ(Lit(), (Lamps{0, 1, 2}));
  // Assigning also works after Start; these two take the last free players.
  pool.AsignAnimation(NewAnimation({3}));
  pool.AsignAnimation(NewAnimation({4}));
  try {
    pool.AsignAnimation(NewAnimation({5}));
    // Reached only if the line above did not throw.
    ADD_FAILURE() << "the sixth animation was taken";
  } catch (const GameFramework::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "cant set animation to null animation player");
  }
  // Clearing frees the players, so the first one is offered again.
  pool.ClearAnimations();
  EXPECT_EQ(pool.GetAvailablePlayer(), players[0]);
}

// A set that records what reaches it; its end is raised by the test.
class FakeSet : public AnimatorSet {
 public:
  // Only a reference to the log is kept, so the log must outlive the set.
  FakeSet(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void SetUp() override {}
  void Start() override { log_.push_back(name_ + " start"); }
  void ClearOnEndOfMoveEvent() override {}
  // Reads the award without a null check, so tests must pass a real one.
  void SetDrawAward(std::shared_ptr<BaseAwardData> award) override {
    log_.push_back(name_ + " award " + std::to_string(award->AwardID));
  }
  void AnimatorUpdate(float) override {}
  Engine::Subscription RegisterOnEndOfSet(std::function<void()> callback) override {
    return onEnd_.Register(std::move(callback));
  }
  // Stands for the moment a real set finishes; it calls the listener inside this call.
  void End() { onEnd_.Invoke(); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  Engine::SingleListener<> onEnd_;
};

TEST_F(WheelAnimationTest, TheQueuePlaysItsSetsOneAfterAnotherThenRaisesItsEnd) {
  AnimatorSetContainer container(lamps_);
  std::vector<std::string> log;
  auto spin = std::make_shared<FakeSet>("spin", log);
  auto shooting = std::make_shared<FakeSet>("shooting", log);
  // These listeners link one set to the next: each end calls StartAnimatorSets again, and the call
  // that finds no set left raises the container's end.
  auto spinEnd = spin->RegisterOnEndOfSet([&] { container.StartAnimatorSets(); });
  auto shootingEnd = shooting->RegisterOnEndOfSet([&] { container.StartAnimatorSets(); });
  auto end = container.RegisterOnEndOfAnimatorSet([&] { log.push_back("container end"); });
  container.AppendAnimatorSet(spin);
  container.AppendAnimatorSet(shooting);
  auto award = std::make_shared<BaseAwardData>();
  award->AwardID = 13;
  // Both sets get the award here, before playback, which is why the two award entries come ahead
  // of the first start.
  container.SetDrawAwardData(award);
  // Lit beforehand to show that PlayBack darkens the ring.
  lamps_->CheckIn(9);
  container.PlayBack();
  EXPECT_EQ(Lit(), Lamps{});
  spin->End();
  shooting->End();
  EXPECT_EQ(log, (std::vector<std::string>{"spin award 13", "shooting award 13", "spin start",
                                           "shooting start", "container end"}));
}

TEST_F(WheelAnimationTest, AnEmptyQueueEndsAtOnceAndTheResetLeavesNothingBehind) {
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto container = std::make_shared<AnimatorSetContainer>(lamps_);
  int ends = 0;
  auto end = container->RegisterOnEndOfAnimatorSet([&] { ++ends; });
  lamps_->CheckIn(4);
  // With nothing queued, the end is raised within this call, after the ring has been cleared.
  container->PlayBack();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Lit(), Lamps{});

  std::vector<std::string> log;
  // Never played: the log has to stay empty to the end, which shows that the reset dropped the
  // set.
  container->AppendAnimatorSet(std::make_shared<FakeSet>("queued", log));
  // Checked in twice so that a single check-out could not darken the lamp. A count left at 2 would
  // show near the end, where 2 + 1 - 1 would keep lamp 4 lit.
  lamps_->CheckIn(4);
  lamps_->CheckIn(4);
  // A spin halfway round from lamp 5 when the reset comes.
  auto tracker = std::make_shared<ClockwisePositionTracker>();
  tracker->SetCountsOfOneRound(24);
  std::vector<std::shared_ptr<WheelAnimation>> lights;
  for (int i = 0; i < 10; ++i)
    lights.push_back(std::make_shared<WheelAnimation>(std::make_shared<ActionOfFrameContainer>(),
                                                      std::make_shared<WheelAnimationPerformer>(lamps_),
                                                      std::make_shared<MockNormalAnimationSoundPlayer>()));
  auto spin = std::make_shared<OneContinuousAnimatorSet>(
      std::make_shared<OneContinuousAnimator>(
          std::make_shared<BatchAnimationPlayer>(), tracker,
          std::make_shared<OneContinuousAnimation>(lights, std::make_shared<PositionsModifyer>()),
          std::make_shared<MockNormalAnimationSoundPlayer>(),
          std::make_shared<GameLogic::LittlePirrinGame::WheelLampPerformanceSetting>()),
      std::make_shared<ContinuousAnimatorSpeed>(), std::make_shared<Engine::Random>(3u));
  spin->SetUp();
  int spinEnds = 0;
  auto spinEnd = spin->RegisterOnEndOfSet([&] { ++spinEnds; });
  auto award = std::make_shared<GameLogic::LittlePirrinGame::DrawAwardData>();
  award->AwardID = 5;
  spin->SetDrawAward(award);
  spin->Start();
  // Far enough to have the spin moving, too short for it to end.
  spin->AnimatorUpdate(1.5f);
  // And a shot from lamp 5 waiting to leave.
  Engine::Runtime runtime;
  auto& soundObject = runtime.CreateObject("SoundPlayer");
  auto sounds = std::make_shared<GameFramework::Audio::GameSoundPlayer>(
      Engine::DI::NonOwning(soundObject.AddComponent<GameFramework::Audio::SoundPlayer>(
          soundObject.AddComponent<Engine::AudioSource>())),
      std::make_shared<GameFramework::Audio::SoundPackage>());
  // Uses the same clockwise tracker object as the spin, so the position is shared between the two
  // shows.
  auto selector = std::make_shared<PositionTrackerSelector>(
      std::make_shared<CounterClockwisePositionTracker>(), tracker, lamps_);
  auto setting = std::make_shared<GameLogic::LittlePirrinGame::WheelLampPerformanceSetting>();
  auto newAlarm = [] {
    return std::make_shared<GameFramework::Timer::ActionOfAlarm>(
        std::make_shared<GameFramework::Timer::Alarm>());
  };
  std::vector<std::shared_ptr<SingleAnimationPlayer>> players;
  for (int i = 0; i < 5; ++i) players.push_back(std::make_shared<SingleAnimationPlayer>());
  // The emitters take lights 0 to 2 from the ten that the spin also uses.
  auto pool = std::make_shared<ShootingEmitterPool>(
      std::make_shared<SingleShootingAnimator>(std::make_shared<SingleAnimationPlayer>(), lights[0],
                                               newAlarm(), selector, sounds, setting),
      std::make_shared<DoubleShootingAnimator>(
          std::vector<std::shared_ptr<WheelAnimation>>{lights[1], lights[2]},
          std::make_shared<MultiAnimationPlayer>(players, std::make_shared<NullAnimationPlayer>()),
          newAlarm(), selector, sounds, setting),
      std::make_shared<NullShootingAnimator>());
  ShootingInfos infos;
  for (int i = 0; i < 24; ++i) infos.push_back(std::make_shared<ShootingInfo>());
  auto shooting = std::make_shared<ShootingAnimatorSet>(
      std::make_shared<ShootingAnimatorDispatcher>(pool, std::make_shared<ShootingInfoScoreDisplayer>(),
                                                   std::make_shared<NullShootingAnimator>()),
      std::make_shared<ShootingEmitQueue>(),
      std::make_shared<EmitPatternCreator>(std::make_shared<Engine::Random>(1u)),
      std::make_shared<ShootingInfoPool>(infos), sounds, SlotGameTest::RecordingOnceMorePresenter(recorder));
  shooting->SetEmitPattern({1});
  shooting->SetUp();
  auto shootingEnd = shooting->RegisterOnEndOfSet([] {});
  auto shots = std::make_shared<GameLogic::LittlePirrinGame::DrawAwardData>();
  shots->AwardID = 5;
  shots->AdditionalAwards.push_back({});
  shots->AdditionalAwards.back().AwardID = 9;
  shooting->SetDrawAward(shots);
  shooting->Start();
  shooting->AnimatorUpdate(1.0f);
  AnimatorResetCommand reset(spin, shooting, lamps_, container,
                             std::make_shared<SlotGameTest::RecordingFlashingAnimator>(recorder),
                             std::make_shared<SlotGameTest::RecordingTrainSet>(recorder));
  reset.Execute();
  // One recorder serves the once-more view, the train set and the flashing animator, so the list
  // also fixes the order between them: the train stops before the flashing.
  EXPECT_EQ(recorder->Calls(),
            (std::vector<std::string>{"OnceMoreAwardView.Show", "OnceMoreAwardView.SetOnceMoreLampAmount 0",
                                      "OnceMoreAwardView.SetOnceMoreLampAmount 1", "TrainAnimatorSet.Stop",
                                      "GrandChampionFlashingAnimator.Stop"}));
  EXPECT_EQ(Lit(), Lamps{});
  // The waiting shot never leaves and the phase never ends.
  for (int step = 0; step < 60; ++step) shooting->AnimatorUpdate(0.1f);
  EXPECT_EQ(Lit(), Lamps{});
  EXPECT_EQ(recorder->Calls().size(), 5u);
  // The spin stopped where it was, and the next one starts at lamp 0.
  for (int step = 0; step < 60; ++step) spin->AnimatorUpdate(0.1f);
  // The reset stops the spin without raising its end, so nothing that waits for that end goes on.
  EXPECT_EQ(spinEnds, 0);
  EXPECT_EQ(Lit(), Lamps{});
  // Same award as before, so a spin that had kept its old place would light a lamp further round
  // instead of lamp 0.
  spin->SetDrawAward(award);
  spin->Start();
  spin->AnimatorUpdate(0.1f);
  EXPECT_EQ(Lit(), Lamps{0});
  // Darkens lamp 0 from the new spin, so that the check below sees lamp 4 alone.
  lamps_->ClearAllLamps();
  EXPECT_EQ(container->GetQueuedCount(), 0u);
  lamps_->CheckIn(4);  // the counter starts from 0 again
  lamps_->CheckOut(4);
  EXPECT_EQ(Lit(), Lamps{});
  container->PlayBack();
  // An empty queue raised the end earlier in this test; the count staying at 1 shows that the
  // reset removed the listener as well.
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(log.empty());
}

}  // namespace
