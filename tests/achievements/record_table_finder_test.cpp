// The chapter-mission finder and its two parsers, over in-memory lamp tables.
#include "achievements/record_table_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/exceptions.h"
#include "support/record_tables.h"

namespace {

namespace A = GameLogic::AchievementSystem;
using GameLogic::LittlePirrinGame::LampEnum;

// Each number is a LampEnum value, and the result keeps the order of the text. A piece that isn't
// a number makes the whole parse throw instead of being skipped.
TEST(RecordLampEnumParser, ReadsLampValuesJoinedByUnderscores) {
  A::RecordLampEnumParser parser;
  EXPECT_EQ(parser.ParseLampEnumsFromString("13_5_3"),
            (std::vector<LampEnum>{LampEnum::Cherry, LampEnum::Apple, LampEnum::Orange}));
  EXPECT_THROW(parser.ParseLampEnumsFromString("13_x"), GameFramework::FormatException);
}

// The callbacks run in a fixed order that is the reverse of the digits: the first digit turns on
// once-more, the second additional, the third normal. So "1" has just a first digit and runs
// once-more alone, while "001" in the finder test below reads the normal score.
TEST(RecordScoreSourceParser, RunsNormalThenAdditionalThenOnceMore) {
  A::RecordScoreSourceParser parser;
  std::string heard;
  auto normal = parser.RegisterOnGetNormalAward([&] { heard += "normal "; });
  auto additional = parser.RegisterOnGetAdditionalAward([&] { heard += "additional "; });
  auto onceMore = parser.RegisterOnGetOnceMoreAward([&] { heard += "once-more "; });
  const std::pair<const char*, const char*> cases[] = {{"101", "normal once-more "},
                                                       {"111", "normal additional once-more "},
                                                       {"000", ""},
                                                       {"1", "once-more "}};
  for (auto [source, expected] : cases) {
    heard.clear();
    parser.ParseAwardType(source);
    EXPECT_EQ(heard, expected) << source;
  }
}

// Runs SetUp on construction, so a test can query the finder at once. tables is declared before
// finder, whose initialiser reads tables.handler.
struct FinderRig {
  FinderRig() { finder.SetUp(); }
  static GameNetwork::SubQuest Quest(const char* type, const char* lamps, int target,
                                     const char* source = "") {
    GameNetwork::SubQuest quest;
    quest.Type = type;
    quest.TargetAwardID = lamps;
    quest.TargetCount = target;
    quest.ScoreSource = source;
    return quest;
  }
  TestSupport::InMemoryRecordTables tables;
  A::RecordTableFinder finder{tables.handler, std::make_shared<A::RecordScoreSourceParser>(),
                              std::make_shared<A::RecordLampEnumParser>()};
};

TEST(RecordTableFinder, CountsLampHitsOrSumsTheSourcesScoresAgainstTheTarget) {
  FinderRig rig;
  // The cherry has 4 hits and the apple 3, so the quest on 13_5 stands at 4 + 3 = 7 of 10.
  rig.tables.persistentCounts->SetLampCountsFromServer({4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const auto hits = FinderRig::Quest("Q1", "13_5", 10);
  EXPECT_FALSE(rig.finder.IsPass(hits));
  EXPECT_EQ(rig.finder.GetRecord(hits, false), "7/10");
  // With true the target is shown as reached, although the record is still 7.
  EXPECT_EQ(rig.finder.GetRecord(hits, true), "10/10");
  rig.tables.normalScores->IncreaseScoreOfLamp(LampEnum::Cherry, 6);
  rig.tables.onceMoreScores->IncreaseScoreOfLamp(LampEnum::Cherry, 5);
  rig.tables.additionalScores->IncreaseScoreOfLamp(LampEnum::Cherry, 100);
  // Normal 6 and once-more 5 are added and the additional 100 is left out; the sum 11 equals the
  // target, and that already passes.
  EXPECT_TRUE(rig.finder.IsPass(FinderRig::Quest("Q2", "13", 11, "101")));
  EXPECT_EQ(rig.finder.GetRecord(FinderRig::Quest("Q2", "13", 200, "001"), false), "6/200");
  EXPECT_EQ(rig.finder.GetRecord(FinderRig::Quest("Q3", "13", 5), false), "0/5");
  // A value above the target is cut to it: 12 becomes 10.
  EXPECT_EQ(rig.finder.ClampTargetValue(hits, 12, false), 10);
}

}  // namespace
