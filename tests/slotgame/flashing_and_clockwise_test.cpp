/*
 * Checks the timing of lamp animations by adding time by hand, so no test waits on a clock. A
 * flash count comes from interval and duration, a Flasher turns added time into on and off
 * toggles, and a LampFlashingContent steps through a list of settings. ClockwiseAnimators walk a
 * ring of 24 lamps, alone or as a train whose cars share one lamp view and one position tracker.
 * Positions and rounds are set before Start, and AddTime then drives the movement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/exceptions.h"
#include "slotgame/animation/animation_players.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/clockwise_animator.h"
#include "slotgame/animation/flasher.h"
#include "slotgame/animation/wheel_animation.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/lamps/position_trackers.h"

namespace {

using namespace GameLogic::AnimationSystem;
using GameLogic::AnimationSystem::Animator::LampFlashingContent;
using GameLogic::AnimationSystem::Animator::LampFlashingSetting;

// The count is duration / interval with the fraction dropped: 1.0 / 0.4 = 2.5 gives 2. The float
// 0.3f lies slightly above 0.3, so 3.0 / 0.3f is just under 10; rounding to float makes it 10
// before the fraction goes.
TEST(FlashCountProducer, CountsInSinglePrecision) {
  FlashCountProducer producer;
  EXPECT_EQ(producer.GetFlashCounts(0.3f, 3.0f), 10);  // 9 in double precision
  EXPECT_EQ(producer.GetFlashCounts(0.1f, 1.0f), 10);
  EXPECT_EQ(producer.GetFlashCounts(0.4f, 1.0f), 2);
  EXPECT_EQ(producer.GetFlashCounts(0.3f, 0.2f), 0);
}

TEST(Flasher, TogglesOnAndOffEveryIntervalAndEndsWithTheLastToggle) {
  struct Case {
    float interval;
    float duration;
    int toggles;
  };
  // The toggles equal the flash count, except that a count of 0 still gives one: with 0.2 s at an
  // interval of 0.3 s the flasher turns on once and ends.
  for (const Case& c :
       {Case{0.3f, 3.0f, 10}, Case{0.1f, 1.0f, 10}, Case{0.4f, 1.0f, 2}, Case{0.3f, 0.2f, 1}}) {
    Flasher flasher;
    std::string toggles;
    int endedAtUpdate = 0;
    int update = 0;
    flasher.SetInterval(c.interval);
    flasher.SetDuration(c.duration);
    auto on = flasher.RegisterFlashOn([&] { toggles += "+"; });
    auto off = flasher.RegisterFlashOff([&] { toggles += "-"; });
    // Notes the update in which the end came: ten toggles must end in update 10, together with the
    // last toggle.
    auto end = flasher.RegisterOnEnd([&] { endedAtUpdate = update; });
    flasher.Start();
    flasher.AddTime(c.interval / 2);
    EXPECT_EQ(toggles, "") << c.interval;
    update = 1;
    flasher.AddTime(c.interval / 2);
    // Runs well past the longest case of ten, so a toggle after the end would lengthen the string.
    for (update = 2; update <= 20; ++update) flasher.AddTime(c.interval);
    std::string expected;
    for (int i = 0; i < c.toggles; ++i) expected += i % 2 == 0 ? "+" : "-";
    EXPECT_EQ(toggles, expected) << c.interval << " " << c.duration;
    EXPECT_EQ(endedAtUpdate, c.toggles) << c.interval << " " << c.duration;
    EXPECT_TRUE(flasher.IsReachDuration());
  }
}

TEST(Flasher, RefusesAnIntervalThatWouldNeverEndAndRestartsFromZero) {
  Flasher flasher;
  EXPECT_THROW(flasher.SetInterval(0.0f), GameFramework::ArgumentException);
  EXPECT_THROW(flasher.SetInterval(-0.3f), GameFramework::ArgumentException);
  flasher.SetInterval(0.5f);
  flasher.SetDuration(1.0f);
  int toggles = 0;
  auto on = flasher.RegisterFlashOn([&] { ++toggles; });
  flasher.Start();
  flasher.AddTime(0.25f);
  flasher.Stop();
  flasher.AddTime(5.0f);  // stopped
  EXPECT_EQ(toggles, 0);
  flasher.Start();  // the quarter second is dropped
  // Had Start kept the earlier time, 0.25 + 0.25 would reach the interval of 0.5 here. These
  // values are exact in binary, so rounding plays no part.
  flasher.AddTime(0.25f);
  EXPECT_EQ(toggles, 0);
  flasher.AddTime(0.25f);
  EXPECT_EQ(toggles, 1);
}

TEST(LampFlashingContent, ProgressesThroughItsSettingsThenEnds) {
  LampFlashingContent content;
  LampFlashingSetting first;
  first.positionId = 4;
  LampFlashingSetting second;
  second.positionId = 9;
  content.AddSequence(first);
  content.AddSequence(second);
  std::vector<std::string> events;
  // The callbacks read the id when the event is raised; it has already moved on by then, hence
  // "progress 1" for the first step.
  auto progress = content.RegisterOnProgress(
      [&] { events.push_back("progress " + std::to_string(content.GetCurrentId())); });
  auto end =
      content.RegisterOnEnd([&] { events.push_back("end " + std::to_string(content.GetCurrentId())); });
  content.Init();
  EXPECT_FALSE(content.GetPreviousSetting().has_value());
  EXPECT_EQ(content.GetCurrentFlashSetting().positionId, 4);
  content.ProgressNextFlashing();
  EXPECT_EQ(content.GetCurrentFlashSetting().positionId, 9);
  EXPECT_EQ(content.GetPreviousSetting()->positionId, 4);
  content.ProgressNextFlashing();
  // Stepping past the last setting raises the end instead of another progress, with the id at 2,
  // one past the list. No setting is current then, so asking for it throws.
  EXPECT_EQ(events, (std::vector<std::string>{"progress 1", "end 2"}));
  EXPECT_THROW(content.GetCurrentFlashSetting(), GameFramework::IndexOutOfRangeException);
}

class ClockwiseTest : public ::testing::Test {
 protected:
  // Each animator gets its own animation and player, but all of them work on the fixture's lamps
  // and tracker.
  std::shared_ptr<ClockwiseAnimator> NewAnimator() {
    auto animation = std::make_shared<WheelAnimation>(std::make_shared<ActionOfFrameContainer>(),
                                                      std::make_shared<WheelAnimationPerformer>(lamps_),
                                                      std::make_shared<MockNormalAnimationSoundPlayer>());
    return std::make_shared<ClockwiseAnimator>(std::make_shared<SingleAnimationPlayer>(), animation,
                                               tracker_);
  }

  std::shared_ptr<GameLogic::LittlePirrinGame::MockBrightLampView> view_ =
      std::make_shared<GameLogic::LittlePirrinGame::MockBrightLampView>();
  std::shared_ptr<GameLogic::LittlePirrinGame::LampRoomHolder> lamps_ =
      std::make_shared<GameLogic::LittlePirrinGame::LampRoomHolder>(
          view_, std::make_shared<GameLogic::LittlePirrinGame::LampsRoomModel>(std::vector<int>(24, 0)));
  std::shared_ptr<ClockwisePositionTracker> tracker_ = std::make_shared<ClockwisePositionTracker>();
};

TEST_F(ClockwiseTest, RunsClockwiseToItsDestinationAndStartsTheNextRunFromThere) {
  auto animator = NewAnimator();
  animator->SetUp();
  EXPECT_EQ(tracker_->GetCountsOfOneRound(), 24);
  animator->SetStartPosition(22);
  EXPECT_FALSE(view_->IsLampOn(22));
  animator->SetDestination(1);
  animator->SetMovingRounds(0);
  // This is the time per lamp, not for the whole run: each update of 0.1 s moves one lamp on.
  animator->SetAnimatorDuration(0.1f);
  int ends = 0;
  auto end = animator->RegisterOnEndEvent([&] { ++ends; });
  animator->Start();
  std::vector<int> positions;
  for (int update = 0; update < 6; ++update) {
    animator->AddTime(0.1f);
    positions.push_back(animator->GetCurrentPos());
  }
  // The first update performs the start position itself, and 23 wraps to 0. The last two updates
  // stay at the destination and raise no second end.
  EXPECT_EQ(positions, (std::vector<int>{22, 23, 0, 1, 1, 1}));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(view_->IsLampOn(1));
  EXPECT_EQ(animator->GetStartPosition(), 1);
  // The old destination is already the new start, so only a destination is set; the run again
  // begins by performing lamp 1.
  animator->SetDestination(3);
  animator->Start();
  animator->AddTime(0.1f);
  EXPECT_EQ(animator->GetCurrentPos(), 1);
  animator->AddTime(0.1f);
  EXPECT_EQ(animator->GetCurrentPos(), 2);
}

TEST_F(ClockwiseTest, TheCarsOfATrainLightUpOneAfterAnotherBehindTheFirst) {
  std::vector<std::shared_ptr<ClockwiseAnimator>> cars;
  for (int i = 0; i < 6; ++i) cars.push_back(NewAnimator());
  ClockwiseAnimatorGroup train(cars);
  train.SetUp();
  train.SetStartPositions({5, 4, 3, 2, 1, 0});
  // Destinations equal the starts, so with one round each car has the whole ring ahead of it, more
  // than the seven updates here cover.
  train.SetDestinations({5, 4, 3, 2, 1, 0});
  train.SetMovingRounds(1);
  train.SetAnimatorsPlayNextDuration(0.1f);
  train.Init();
  ASSERT_EQ(train.GetTotalLength(), 6);
  for (int car = 1; car < 6; ++car) EXPECT_FALSE(train.IsAnimatorActive(car));
  train.Start();
  for (int update = 1; update <= 6; ++update) {
    train.AddTime(0.1f);  // car 0 performs its frame update - 1
    for (int car = 1; car < 6; ++car) {
      const bool lit = car <= update - 1;
      EXPECT_EQ(train.IsAnimatorActive(car), lit) << "car " << car << " update " << update;
      if (lit) {
        EXPECT_TRUE(view_->IsLampOn(train.GetAnimator(car).GetCurrentPos())) << car;
      }
    }
  }
  std::vector<int> heads;
  for (int car = 0; car < 6; ++car) heads.push_back(train.GetAnimator(car).GetCurrentPos());
  // Car 5 has only just become active, yet it stands at 5 and not at its start, 0: the cars keep
  // their spacing behind the first.
  EXPECT_EQ(heads, (std::vector<int>{10, 9, 8, 7, 6, 5}));
  train.AddTime(0.1f);
  // The heads are now 11 down to 6. Car 0 has just left lamp 10 and car 1 has taken it, so leaving
  // a lamp must not darken it for the next car.
  for (int car = 0; car < 6; ++car) EXPECT_TRUE(view_->IsLampOn(11 - car)) << car;
  // Each car needs exactly one position, so two and seven are both refused for six cars.
  EXPECT_THROW(train.SetStartPositions({1, 2}), GameFramework::ArgumentException);
  EXPECT_THROW(train.SetDestinations(std::vector<int>(7, 0)), GameFramework::ArgumentException);
}

}  // namespace
