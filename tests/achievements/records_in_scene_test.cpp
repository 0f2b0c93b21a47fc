// The records in the running main scene: the tables its slot game made at set-up, the tagged tables'
// wiring, and a round won under the candy, whose extra reaches the game's score but not the tables.
#include <gtest/gtest.h>

#include <filesystem>

#include "achievements/localdata/lamp_records.h"
#include "achievements/records/lamp_recorders.h"
#include "shop/item_kinds.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/game/slot_game_rig.h"
#include "slotgame/items/item_effect_presenters.h"

namespace {

namespace A = GameLogic::AchievementSystem;
using GameLogic::LittlePirrinGame::LampEnum;

// Runs on the rig's whole scene. Several tables share one interface and differ by tag, so Tagged
// asks the kernel for the type and the tag together; the type alone couldn't say which table is
// meant.
struct RecordsInScene : SlotGameTest::SlotGameRig {
  template <class T, class Tag>
  std::shared_ptr<T> Tagged() {
    Engine::DI::Request request;
    request.service = &typeid(T);
    request.tag = &typeid(Tag);
    return kernel->Resolve<T>(request);
  }
  std::string Data(const std::string& relative) const { return (folder / "data").string() + relative; }
};

TEST_F(RecordsInScene, TheSetUpMadeTheTablesAndEachTagHasItsOwnFile) {
  for (const char* file : {"/AccountData/Achievement/PersistentLampCountsRecordTable.csv",
                           "/AccountData/Achievement/DailyRecords/DailyOnceMoreAwardScore.csv",
                           "/AccountData/Achievement/LevelCleared/LevelClearedCounts.csv"})
    EXPECT_TRUE(std::filesystem::exists(Data(file))) << file;
  // The casts show that the scene uses the file-backed holder and reader, and the reader is where
  // the path is found. Each ASSERT stops the test before a null pointer would be used.
  auto onceMore = std::dynamic_pointer_cast<A::DailyLampScoreLocalCSVHolder>(
      Tagged<A::IDailyLampScoreLocalCSVHolder, A::OnceMoreAwardScoreRecordTableHandlerTag>());
  ASSERT_NE(onceMore, nullptr);
  auto reader = std::dynamic_pointer_cast<A::DailyLampScoreLocalCSVReader>(onceMore->Reader());
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->FilePath(), Data("/AccountData/Achievement/DailyRecords/DailyOnceMoreAwardScore.csv"));
}

TEST_F(RecordsInScene, TheCandysExtraGoesToTheGamesScoreOnly) {
  Script({LampEnum::Apple});
  Enter(1000);
  GameLogic::IAPSystem::IncreaseAddingAmountOfIntimacyItem candy;
  candy.itemType = GameLogic::IAPSystem::IncreaseAddingAmountOfIntimacyItem::kItem;
  candy.attackPercentage = 0.5f;
  candy.round = 3;
  Get<GameLogic::LittlePirrinGame::BigIntimacyCandyPresenter>()->Execute(candy);
  Frames(90);  // the candy's show blocks the room's controls for 1.25 s
  // With a bet on each of the nine slots the apple pays, whichever slot is its own.
  for (int slot = 0; slot < 9; ++slot) BetOn(slot);
  PressStart();
  const auto normal = Tagged<A::IPersistentLampScoreLocalCSVHolder, A::NormalAwardScoreDataTableHandlerTag>();
  // The table keeps the apple's score without the candy, so it is the base for the extra: if it
  // held 40 and the calculator gave 20, the accumulator would have to hold 60.
  const int table = normal->GetLampScore(LampEnum::Apple);
  ASSERT_GT(table, 0);
  const int extra = Get<GameLogic::LittlePirrinGame::CandyExtraIntimacyCalculator>()->GetCandyIntimacy(table);
  // With an extra of 0 the sums below would hold even if the candy did nothing.
  ASSERT_GT(extra, 0);
  EXPECT_EQ(Get<A::FeedAwardScoreRecorder>()->GetAwardScores()[1], table + extra);  // the apple's index
  // The total equals the apple's entry, so no other lamp scored in this round.
  EXPECT_EQ(Get<A::FeedAwardScoreRecorder>()->GetTotalAwardScore(), table + extra);
}

}  // namespace
