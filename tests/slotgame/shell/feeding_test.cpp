/*
 * Follows scored lamps from the award to the cat: the parser picks them, the sequence handler
 * launches them at intervals, the lamp handler flies pooled sprites, and each arrival feeds.
 * FeedRig assembles the parts from a flight time, a launch interval, a random-order flag and an
 * easing, and Frame moves time on. Seen hands over the entries logged since it was last read and
 * empties the log, so tests read it at chosen moments, sometimes just to drop earlier entries.
 */
#include "slotgame/shell/feeding.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/sprite_renderer.h"
#include "framework/pools/object_pool.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/draw_award_handling.h"
#include "support/feed_rig.h"
#include "ui/tips/screen_frames.h"
#include "ui/world/effect_players.h"

namespace FeedingTest {
namespace {

using namespace GameLogic::LittlePirrinGame;
using GameFramework::Animators::Ease;
using TestSupport::FeedRig;
using Strings = std::vector<std::string>;

// The three log entries of one arrival, in order. The gain in the middle entry tells which lamp
// has landed.
Strings Arrival(int gain) {
  return {"FeedingMoment", fmt::format("IncreaseIntimacyHandler.IncreaseIntimacyOf({})", gain),
          "Sound.IncreaseIntimacy"};
}

TEST(FlyingLampAwardParser, EachAwardKindYieldsItsScoredLamps) {
  auto draw = [](int position, int score, std::vector<AwardWithScore> additional) {
    auto award = std::make_shared<DrawAwardData>();
    award->AwardID = position;
    award->CurrentScore = score;
    award->AdditionalAwards = std::move(additional);
    return std::shared_ptr<BaseAwardData>(award);
  };
  // Two bets of which the first scores nothing: gold(45) must yield the single lamp {1, 45}, and
  // gold(0) none.
  auto gold = [](int score) {
    auto award = std::make_shared<GoldAward>();
    award->scoreWithBets = {{0, 0}, {4, score}};
    return std::shared_ptr<BaseAwardData>(award);
  };
  struct Case {
    const char* name;
    std::shared_ptr<BaseAwardData> award;
    std::vector<FeedingLamp> lamps;
  };
  const Case cases[] = {
      {"main and extras",
       draw(3, 10, {{LampEnum::Apple, 7, 4}, {LampEnum::Bell, 10, 6}}),
       {{3, 10}, {7, 4}, {10, 6}}},
      {"main without score", draw(3, 0, {{LampEnum::Apple, 7, 5}, {LampEnum::Bell, 10, 0}}), {{7, 5}}},
      {"nothing scored", draw(5, 0, {}), {}},
      {"gold", gold(45), {{1, 45}}},
      {"gold without score", gold(0), {}},
      {"another kind", std::make_shared<BaseAwardData>(), {}},
  };
  FlyingLampAwardParser parser;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parser.Parse(*c.award), c.lamps);  // one parser for all: the list starts empty each time
  }
}

// Lamp i leaves at (i + 1) x interval; each arrival feeds in order; the end comes once, after the last.
// The engine moves a flyer in its launch frame too, so it lands one frame short of launch + duration.
TEST(FeedingSequenceHandler, LaunchesOnTheIntervalFeedsEachArrivalAndEndsOnce) {
  FeedRig rig({0.5f, 0.25f, false, Ease::Linear});
  rig.Fly({{2, 5}, {13, 7}, {1, 9}});
  std::vector<std::pair<float, std::size_t>> inFlight;
  Strings seen;
  // Frames of 0.125 s are exact in binary, so the times can be compared for equality. The first
  // lamp leaves at 0.25 s and moves in four frames, at 0.25, 0.375, 0.5 and 0.625, which add up to
  // its 0.5 s.
  for (int frame = 1; frame <= 12; ++frame) {
    rig.Frame(0.125f);
    inFlight.emplace_back(frame * 0.125f, rig.lamps->GetFlyerInUseCount());
    for (auto& s : rig.Seen()) seen.push_back(fmt::format("{}: {}", frame * 0.125f, s));
  }
  const std::vector<std::pair<float, std::size_t>> expectedInFlight = {
      {0.125f, 0}, {0.25f, 1}, {0.375f, 1}, {0.5f, 2},  {0.625f, 1}, {0.75f, 2},
      {0.875f, 1}, {1.0f, 1},  {1.125f, 0}, {1.25f, 0}, {1.375f, 0}, {1.5f, 0}};
  EXPECT_EQ(inFlight, expectedInFlight);
  Strings expected;
  const float arrivals[] = {0.625f, 0.875f, 1.125f};
  const int gains[] = {5, 7, 9};
  for (int i = 0; i < 3; ++i)
    for (const auto& s : Arrival(gains[i])) expected.push_back(fmt::format("{}: {}", arrivals[i], s));
  // The end shares the frame of the last arrival and must follow its three entries.
  expected.push_back("1.125: FeedingEnd");
  EXPECT_EQ(seen, expected);
}

TEST(FeedingLampHandler, FliesTheRingSymbolFromItsPlaceAndLandsExactlyOnTheCat) {
  FeedRig rig({0.3f, 0.1f, false, Ease::EaseInQuad});
  rig.Fly({{13, 1}});
  rig.Frame(0.1f);
  auto& sprites = rig.Repository("flyingSpritePool");
  GameUI::SpriteView* flying = nullptr;
  // One lamp is in the air, so the active child of the pool is its sprite; the waiting ones are
  // inactive.
  for (auto* child : sprites.GetChildren())
    if (child->ActiveSelf()) flying = child->GetComponent<GameUI::SpriteView>();
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(flying->GetGameObject().GetComponent<Engine::SpriteRenderer>()->GetSprite().Name(),
            fmt::format("Lamp{}", static_cast<int>(LampEnum::Seven)));
  for (int frame = 0; frame < 2; ++frame) rig.Frame(0.07f);  // with the launch frame 0.24 s of 0.3
  EXPECT_TRUE(flying->IsActive());
  // 0.24 + 0.2 s passes the 0.3 s flight. The position must still equal the destination exactly,
  // so the flight has to be clamped at its end and not run beyond it.
  rig.Frame(0.2f);  // overshoots the end
  EXPECT_FALSE(flying->IsActive());
  EXPECT_EQ(flying->GetWorldPosition(), FeedingLampHandler::kDestinationInWorldPosition);
  // The landed sprite is inactive but still a child of its pool, ready for the next flight.
  EXPECT_EQ(&flying->GetTransform().Parent()->GetGameObject(), &sprites);
}

TEST(FeedingSequenceHandler, AFlightOfNoDurationLandsInItsLaunchFrame) {
  FeedRig rig({0.0f, 0.5f, false, Ease::Linear});
  rig.Fly({{0, 3}});
  rig.Frame(0.25f);
  // The interval holds for the first lamp too: at 0.25 of 0.5 s nothing has left yet.
  EXPECT_TRUE(rig.Seen().empty());
  rig.Frame(0.25f);
  Strings expected = Arrival(3);
  expected.push_back("FeedingEnd");
  EXPECT_EQ(rig.Seen(), expected);
}

TEST(FeedModule, MakesTwentyFourOfEachUpFrontAndGrowsByOneWhenEmpty) {
  FeedRig rig({1.0f, 0.0f, false, Ease::Linear});
  auto& sprites = rig.Repository("flyingSpritePool");
  EXPECT_EQ(&sprites.GetTransform().Parent()->GetGameObject(), &rig.repository->GetGameObject());
  EXPECT_EQ(sprites.ChildCount(), 24);
  for (auto* child : sprites.GetChildren()) EXPECT_FALSE(child->ActiveSelf());
  EXPECT_EQ(rig.lamps->Pool().Store().GetTotalPoolObjectCount(), 24);

  std::vector<FeedingLamp> thirty;
  // The remainder keeps positions within the 24 lamps of the ring, while the gains 1 to 30 stay
  // distinct.
  for (int i = 0; i < 30; ++i) thirty.push_back({i % 24, i + 1});
  rig.Fly(thirty);
  rig.Frame(0.5f);  // an interval of 0 launches every lamp at once
  // All 24 prepared flyers are out and six more were made, one for each lamp that found the pool
  // empty. The store therefore counts 0 now and 30 once all have landed.
  EXPECT_EQ(rig.lamps->GetFlyerInUseCount(), 30u);
  EXPECT_EQ(sprites.ChildCount(), 30);
  EXPECT_EQ(rig.lamps->Pool().Store().GetTotalPoolObjectCount(), 0);
  // Drops what was logged during the launch, so the counts below cover only the landing frame.
  rig.Seen();
  rig.Frame(0.5f);
  const Strings seen = rig.Seen();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "FeedingMoment"), 30);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "FeedingEnd"), 1);
  // The last four entries are the three of the final arrival and then the end, so the fourth from
  // the back opens that arrival.
  EXPECT_EQ(seen[seen.size() - 4], "FeedingMoment");  // the end comes after the last arrival's feeding
  EXPECT_EQ(rig.lamps->Pool().Store().GetTotalPoolObjectCount(), 30);
  EXPECT_EQ(sprites.ChildCount(), 30);
}

TEST(FeedingSequenceHandler, RandomOrderLaunchesEveryLampOnce) {
  FeedRig rig({0.0f, 0.0f, true, Ease::Linear});
  std::vector<FeedingLamp> lamps;
  for (int i = 0; i < 8; ++i) lamps.push_back({i, i + 1});
  rig.Fly(lamps);
  // With no interval and no flight time all eight lamps launch and land within this single frame,
  // in launch order.
  rig.Frame(0.1f);
  std::vector<int> gains;
  for (const auto& s : rig.Seen()) {
    int gain = 0;
    // sscanf returns 1 only for an entry that has this prefix and a number, so the other entries
    // of an arrival are skipped.
    if (std::sscanf(s.c_str(), "IncreaseIntimacyHandler.IncreaseIntimacyOf(%d)", &gain) == 1)
      gains.push_back(gain);
  }
  EXPECT_NE(gains, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Each lamp has its own gain, so the sorted list shows that none was lost or launched twice.
  std::sort(gains.begin(), gains.end());
  EXPECT_EQ(gains, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Before any round there is nothing to feed; a start anyway forgets the last numbers and ends at once
// instead of running an empty chain.
TEST(FeedingAwardFacade, WithoutAnAwardNothingFeedsAndAStartEndsAtOnce) {
  FeedRig rig({0.5f, 0.2f, false, Ease::Linear});
  EXPECT_FALSE(rig.facade->CanFeed());
  rig.facade->StartFeeding();
  EXPECT_EQ(rig.Seen(), (Strings{"IncreaseIntimacyHandler.Init", "FeedingEnd"}));
  // One second exceeds the interval and the flight time together (0.7 s), so a lamp launched by
  // mistake would have shown up in the log.
  rig.Frame(1);
  EXPECT_TRUE(rig.Seen().empty());
}

// The award the round's setter holds after the draw: its scored lamps fly and feed in launch order.
TEST(FeedingAwardFacade, TheDrawnAwardsScoredLampsFeedTheCat) {
  FeedRig rig({0.5f, 0.25f, false, Ease::Linear}, /*withAwardShows=*/true);
  auto award = std::make_shared<DrawAwardData>();
  award->AwardID = 13;
  award->CurrentScore = 8;
  award->AdditionalAwards = {{LampEnum::Apple, 7, 4}, {LampEnum::Bell, 10, 0}};
  // The award has to be on the stack before the setter generates the round's data from it; CanFeed
  // turns true only after that.
  rig.kernel->Get<DrawAwardDataStack>()->Push(award);
  rig.kernel->Get<AwardDataSetter>()->GenerateAwardGameData();
  ASSERT_TRUE(rig.facade->CanFeed());
  rig.Seen();
  rig.facade->StartFeeding();
  Strings feeding;
  // Ten frames cover 1.25 s. The second lamp leaves at 0.5 s and lands at 0.875 s, which leaves
  // time for a wrong third flight to show.
  for (int frame = 0; frame < 10; ++frame) {
    rig.Frame(0.125f);
    // The award shows are part of this rig and can log as well, so only feeding entries are kept;
    // rfind(text, 0) == 0 tests for a prefix.
    for (const auto& s : rig.Seen())
      if (s.rfind("Feeding", 0) == 0 || s.rfind("IncreaseIntimacy", 0) == 0 || s == "Sound.IncreaseIntimacy")
        feeding.push_back(s);
  }
  Strings expected = {"IncreaseIntimacyHandler.Init"};
  // The main lamp feeds 8 and the Apple extra 4. The Bell extra scored 0, so it doesn't fly and
  // adds no entries.
  for (int gain : {8, 4})
    for (const auto& s : Arrival(gain)) expected.push_back(s);
  expected.push_back("FeedingEnd");
  EXPECT_EQ(feeding, expected);
}

}  // namespace
}  // namespace FeedingTest
