// A Daily achievement row claimed in the running game stays claimed at the next start of the same day: the
// flag is the device's, and the claim sends no quest step.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "achievements/localdata/consumed_treasure_record.h"
#include "support/achievement_window_rig.h"
#include "support/main_scene_runner.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AchievementWindowRig;

TEST(AchievementDailyClaim, AClaimedDailyRowStaysClaimedAtTheNextStartOfTheDay) {
  const fs::path folder = TestSupport::TestFolder("catgame-achievement-daily");
  fs::remove_all(folder);
  CatGame::RunnerOptions options;
  options.dataFolder = (folder / "data").string();
  options.assetFolder = CatGame::DefaultAssetFolder();
  options.serverDataFolder = TestSupport::StartCatsServerData(folder / "server-data");
  const std::string row = AchievementWindowRig::Row(0);
  {
    AchievementWindowRig game(options);
    // Today's spending reaches the first daily row ("Spend 1000 coins", one item I1).
    game.Get<GameLogic::AchievementSystem::IDailyConsumeTreasureLocalCsvHolder>()->IncreaseConsumedCoin(1000);
    ASSERT_TRUE(game.OpenWindow());
    ASSERT_EQ(game.Text(row + "/achievementDescription"), "Spend 1000 coins");
    ASSERT_TRUE(game.Shown(row + "/achievementButton_/gainedButton_"));
    ASSERT_TRUE(game.Claim(0));
    EXPECT_EQ(game.Text("MileStoneTipView/awardAmount_"), "1");
    EXPECT_TRUE(game.Shown(row + "/achievementButton_/gainedBlock_"));
  }
  EXPECT_EQ(
      AchievementWindowRig::ServerColumn(options.dataFolder, "SELECT count FROM items WHERE item_id = 1"),
      std::vector<long long>{1});
  EXPECT_EQ(AchievementWindowRig::ServerColumn(options.dataFolder, "SELECT COUNT(*) FROM quests"),
            std::vector<long long>{0});
  {
    AchievementWindowRig game(options);
    ASSERT_TRUE(game.OpenWindow());
    // Claimed rows go last: the row is found by its text.
    bool claimed = false;
    for (int place = 0; place < 6; ++place) {
      const std::string other = AchievementWindowRig::Row(place);
      if (game.Text(other + "/achievementDescription") == "Spend 1000 coins") {
        claimed = game.Shown(other + "/achievementButton_/gainedBlock_");
      }
    }
    EXPECT_TRUE(claimed);
  }
  fs::remove_all(folder);
}

}  // namespace
