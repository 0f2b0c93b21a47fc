/*
 * Checks the arithmetic that turns a start lamp, an end lamp and a number of laps into the list of
 * lamps a light visits. Trackers produce such a list for either direction, the selector gives them
 * the ring size and picks one, and PositionsModifyer cuts and delays a leader's list for the
 * lights behind it. A tracker needs its lamps per lap before it is asked for a track or a length.
 * The durations of ContinuousAnimatorSpeed are tested at the end.
 */
#include "slotgame/lamps/position_trackers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/exceptions.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"

namespace {

using namespace GameLogic::AnimationSystem;

// Expected clockwise run on the 24-lamp ring: Range(20, 26) gives 20 to 23, then 0 to 21. The
// start must not be negative, since % would keep the sign.
std::vector<int> Range(int from, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back((from + i) % 24);
  return values;
}

struct TrackCase {
  bool clockwise;
  int start;
  int end;
  int rounds;
  std::vector<int> expected;
};

// A track holds both its start and its end, so 22 to 1 clockwise has 4 entries and 3 to 3 without
// laps has 1. A lap adds 24 entries: 20 to 21 with one lap has 26. GetPositionsLength must agree
// with the track's real size.
TEST(PositionTrackers, TracksRunFromStartToEndWithTheirLaps) {
  const std::vector<TrackCase> cases = {
      {true, 22, 1, 0, {22, 23, 0, 1}}, {false, 1, 22, 0, {1, 0, 23, 22}}, {true, 3, 3, 0, {3}},
      {false, 7, 4, 0, {7, 6, 5, 4}},   {true, 20, 21, 1, Range(20, 26)},
  };
  CounterClockwisePositionTracker counter;
  ClockwisePositionTracker clockwise;
  counter.SetCountsOfOneRound(24);
  clockwise.SetCountsOfOneRound(24);
  for (const auto& c : cases) {
    // The two trackers are different types, so one branch is cast to the base reference to give
    // the conditional a common type.
    const PositionTracker& tracker = c.clockwise ? static_cast<const PositionTracker&>(clockwise) : counter;
    EXPECT_EQ(tracker.GetPositionsTrack(c.start, c.end, c.rounds), c.expected) << c.start << "->" << c.end;
    EXPECT_EQ(tracker.GetPositionsLength(c.start, c.end, c.rounds), static_cast<int>(c.expected.size()));
  }
}

TEST(PositionTrackers, FullLapsFromALampBackToItself) {
  ClockwisePositionTracker clockwise;
  CounterClockwisePositionTracker counter;
  clockwise.SetCountsOfOneRound(24);
  counter.SetCountsOfOneRound(24);
  const auto spin = clockwise.GetPositionsTrack(5, 5, 5);
  // 5 laps x 24 + 1 = 121 entries, because the start lamp is counted again on arrival. Index 19 is
  // the first wrap: 5 + 19 = 24, which is lamp 0.
  ASSERT_EQ(spin.size(), 121u);
  EXPECT_EQ(spin.front(), 5);
  EXPECT_EQ(spin.back(), 5);
  EXPECT_EQ(spin[19], 0);
  // A shot to its own lamp: two laps.
  const auto shot = counter.GetPositionsTrack(9, 9, 2);
  // 2 x 24 + 1 entries. Going down from 9, lamp 0 comes at index 9 and the wrap to 23 at index 10.
  ASSERT_EQ(shot.size(), 49u);
  EXPECT_EQ(shot[1], 8);
  EXPECT_EQ(shot[9], 0);
  EXPECT_EQ(shot[10], 23);
  EXPECT_EQ(shot.back(), 9);
}

TEST(PositionTrackers, ATrackerWithoutLampsPerLapRefuses) {
  ClockwisePositionTracker clockwise;
  CounterClockwisePositionTracker counter;
  for (const PositionTracker* tracker :
       {static_cast<const PositionTracker*>(&clockwise), static_cast<const PositionTracker*>(&counter)}) {
    try {
      (void)tracker->GetPositionsTrack(0, 1, 1);
      ADD_FAILURE() << "no error";
    } catch (const GameFramework::InvalidOperationException& error) {
      EXPECT_STREQ(error.what(), "please specify counts of round");
    }
    // Even a track from a lamp to itself without laps, whose length would be 1 on a ring of any
    // size, is refused while the ring size is unset.
    EXPECT_THROW((void)tracker->GetPositionsLength(3, 3, 0), GameFramework::InvalidOperationException);
  }
}

TEST(PositionTrackerSelector, SetsUpBothTrackersWithTheRingAndPicksByDirection) {
  auto clockwise = std::make_shared<ClockwisePositionTracker>();
  auto counter = std::make_shared<CounterClockwisePositionTracker>();
  PositionTrackerSelector selector(
      counter, clockwise,
      std::make_shared<GameLogic::LittlePirrinGame::LampRoomHolder>(
          std::make_shared<GameLogic::LittlePirrinGame::MockBrightLampView>(),
          std::make_shared<GameLogic::LittlePirrinGame::LampsRoomModel>(std::vector<int>(24, 0))));
  // SetUp passes the size of the lamp room, 24 here, to both trackers, so neither is set by hand
  // in this test.
  selector.SetUp();
  EXPECT_EQ(clockwise->GetCountsOfOneRound(), 24);
  EXPECT_EQ(counter->GetCountsOfOneRound(), 24);
  EXPECT_EQ(selector.GetPositionTrackerByShootingInfo(true), clockwise);
  EXPECT_EQ(selector.GetPositionTrackerByShootingInfo(false), counter);
}

TEST(PositionsModifyer, TrailingTracksLagTheLeaderAndStopEarlier) {
  ClockwisePositionTracker clockwise;
  clockwise.SetCountsOfOneRound(24);
  const auto leader = clockwise.GetPositionsTrack(0, 0, 5);  // 121 frames
  PositionsModifyer modifyer;
  for (const SequenceAnimationSetting setting :
       {SequenceAnimationSetting(1, 34), SequenceAnimationSetting(2, 36)}) {
    // The track is cut first and delayed second, and the delay keeps the length. With (2, 36) the
    // 121 entries become 85: the start lamp fills the first two, and the last one, index 84, is
    // leader[82], lamp 10. The light therefore runs two lamps behind and stops 36 frames early.
    const int lag = setting.startIndexFromBegining;
    const auto trailing = modifyer.MovePositionsByOffset(
        modifyer.TrimpPositionsToLength(leader,
                                        static_cast<int>(leader.size()) - setting.endingIndexFromLast),
        lag);
    ASSERT_EQ(trailing.size(), leader.size() - static_cast<std::size_t>(setting.endingIndexFromLast));
    for (int frame = 0; frame < lag; ++frame) EXPECT_EQ(trailing[static_cast<std::size_t>(frame)], leader[0]);
    for (std::size_t frame = static_cast<std::size_t>(lag); frame < trailing.size(); ++frame)
      EXPECT_EQ(trailing[frame], leader[frame - static_cast<std::size_t>(lag)]);
  }
  EXPECT_EQ(modifyer.TrimpPositionsToLength(leader, 121 - 34).size(), 87u);
  EXPECT_EQ(modifyer.TrimpPositionsToLength(leader, 121 - 36).size(), 85u);
}

TEST(PositionsModifyer, ShortAndEmptyTracks) {
  PositionsModifyer modifyer;
  // A length beyond the track leaves it whole, and a negative one empties it.
  EXPECT_EQ(modifyer.TrimpPositionsToLength({4, 5}, 5), (std::vector<int>{4, 5}));
  EXPECT_TRUE(modifyer.TrimpPositionsToLength({4, 5}, -3).empty());
  EXPECT_TRUE(modifyer.MovePositionsByOffset({}, 2).empty());
  // A delay longer than the track never reaches its second lamp, so the first value fills all
  // entries.
  EXPECT_EQ(modifyer.MovePositionsByOffset({4, 5}, 3), (std::vector<int>{4, 4}));
  std::vector<int> filled(3, 0);
  modifyer.InitialPositionsWithValue(filled, 7);
  EXPECT_EQ(filled, (std::vector<int>{7, 7, 7}));
}

TEST(ContinuousAnimatorSpeed, ResetsToTheBaseDurationsAndDividesThem) {
  ContinuousAnimatorSpeed speed;
  // The durations stay at 0 until Reset loads the base values, so a speed has to be reset before
  // its first use.
  EXPECT_EQ(speed.currentFirstDuration, 0.0f);
  speed.Reset();
  EXPECT_EQ(speed.currentFirstDuration, 0.18f);
  EXPECT_EQ(speed.currentSecondDuration, 0.01f);
  EXPECT_EQ(speed.currentSlowDuration, 0.3f);
  speed.IncreaseSpeedOf(3);
  // The expected values use the same float division as the speed-up, which lets them be compared
  // exactly.
  EXPECT_EQ(speed.currentFirstDuration, 0.18f / 3.0f);
  EXPECT_EQ(speed.currentSecondDuration, 0.01f / 3.0f);
  EXPECT_EQ(speed.currentSlowDuration, 0.3f / 3.0f);
}

}  // namespace
