// The claimed flags of the achievement rows: the files a first start makes, a claim written at once, a tab
// that gains or loses rows, the repaired files, and the daily rotation on disk and in memory.
#include "achievements/localdata/claimed_flag_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "achievements/definitions/daily_achievement_setting.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

namespace ClaimedFlagRecordsTest {

namespace A = GameLogic::AchievementSystem;

// This is the UTF-8 byte order mark. The holders' own writes start with it, while files the tests
// write by hand leave it out and are still read.
const std::string kMark = "\xEF\xBB\xBF";
const std::string kInteractive =
    "/AccountData/Achievement/InteractiveRecord/InteractiveAchievementRecord.txt";
const std::string kDaily = "/AccountData/Achievement/DailyUISettingRecord/DailyUISettingRecord.txt";

// The file's line for records given as (record, isGained) pairs.
std::string Line(const std::vector<std::pair<int, bool>>& records) {
  // The result must match the file byte for byte, so there are no spaces and a comma goes before
  // each entry but the first. {{0, true}, {1, false}} gives
  // {"records_":[{"record":0,"isGained":true},{"record":1,"isGained":false}]}.
  std::string line = "{\"records_\":[";
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) line += ",";
    line += "{\"record\":" + std::to_string(records[i].first) +
            ",\"isGained\":" + (records[i].second ? "true" : "false") + "}";
  }
  return line + "]}";
}
// The parentheses choose the vector constructor that repeats one pair count times, so Unclaimed(2)
// is a line of two records, both 0 and false.
std::string Unclaimed(int count) { return Line(std::vector<std::pair<int, bool>>(count, {0, false})); }

struct ClaimedFlags : ::testing::Test {
  // Each call builds a new saver, loader, reader and holder over the same folders, so a second
  // call in a test stands for the next start of the game.
  std::shared_ptr<A::InteractiveAchievementRecordLocalTxtHolder> Interactive(int total) const {
    auto holder = std::make_shared<A::InteractiveAchievementRecordLocalTxtHolder>(
        std::make_shared<A::InteractiveAchievementRecordLocalTxtReader>(
            std::make_shared<GameFramework::LocalDataSaver>(),
            std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders())));
    // The path and the row total go in before the load, because the load itself creates, pads or
    // repairs the file to that total.
    holder->SetFilePath(dirs.Data(kInteractive));
    holder->SetTotalRecords(total);
    holder->LoadAchievementRecord();
    return holder;
  }
  // The number of rows comes from the shared settings instead of a total passed in, so a test
  // calls Slots before Daily.
  std::shared_ptr<A::DailyAchievementRecordLocalTxtHolder> Daily() const {
    auto holder = std::make_shared<A::DailyAchievementRecordLocalTxtHolder>(
        std::make_shared<A::DailyAchievementRecordLocalTxtReader>(
            settings, std::make_shared<GameFramework::LocalDataSaver>(),
            std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders())));
    holder->Load(dirs.Data(kDaily));
    return holder;
  }
  // Daily slots rotating through the given numbers of quests.
  void Slots(const std::vector<int>& questCounts) {
    // Slots adds to the settings and does not replace them: Slots({3, 1}) and later Slots({2})
    // leave three slots. The first call makes slot 1 with quests 10, 11 and 12 and slot 2 with
    // quest 10.
    for (std::size_t slot = 0; slot < questCounts.size(); ++slot) {
      A::DailyAchievementSetting setting;
      setting.repeat_id = static_cast<int>(slot) + 1;
      for (int quest = 0; quest < questCounts[slot]; ++quest) setting.AddQuestId(quest + 10);
      settings->Add(setting);
    }
  }
  std::string File(const std::string& relative) const { return dirs.Read(dirs.Data(relative)); }
  void Write(const std::string& relative, const std::string& bytes) const {
    dirs.Write(dirs.Data(relative), bytes);
  }

  TestSupport::TestFolders dirs;
  // All daily holders of one test read this one table. GoogleTest builds a new fixture for each
  // test, so slots don't carry over to the next.
  std::shared_ptr<A::DailyAchievementSettingTableHolder> settings =
      std::make_shared<A::DailyAchievementSettingTableHolder>();
};

TEST_F(ClaimedFlags, AFirstStartWritesOneUnclaimedRecordPerRowAndAClaimIsWrittenAtOnce) {
  auto interactive = Interactive(3);
  EXPECT_EQ(File(kInteractive), kMark + Unclaimed(3) + "\n");
  // Rows are counted from 0, so 2 is the last of three. The claim changes isGained alone and
  // leaves the record number at 0; no separate save call is needed.
  interactive->SetIsComplete(2, true);
  EXPECT_EQ(File(kInteractive), kMark + Line({{0, false}, {0, false}, {0, true}}) + "\n");
  EXPECT_TRUE(interactive->IsGained(2));
  EXPECT_FALSE(interactive->IsGained(0));
  EXPECT_FALSE(interactive->IsGained(7));  // past the rows
  // The next start reads the claim back.
  EXPECT_TRUE(Interactive(3)->IsGained(2));
}

TEST_F(ClaimedFlags, ATabThatGainsRowsKeepsItsClaimsAndOneThatLosesRowsIsLeftAsItIs) {
  // This file has neither the mark nor the closing line break. The load accepts it and writes it
  // back with both, plus one unclaimed row for the third achievement.
  Write(kInteractive, Line({{0, true}, {0, false}}));
  auto grown = Interactive(3);
  EXPECT_EQ(File(kInteractive), kMark + Line({{0, true}, {0, false}, {0, false}}) + "\n");
  EXPECT_TRUE(grown->IsGained(0));
  const std::string longer = kMark + Line({{0, true}, {0, false}, {0, false}}) + "\n";
  // Two rows are asked for while the file holds three. The load must not cut the file down, or a
  // claim in the dropped row would be lost.
  Interactive(2);
  EXPECT_EQ(File(kInteractive), longer);
}

TEST_F(ClaimedFlags, AnUnreadableFileIsLoggedAndStartsAgainUnclaimed) {
  Slots({2});
  // The four cases are an empty file, text that is not JSON, JSON without the records_ key, and a
  // records_ that is a number instead of a list.
  for (const std::string broken : {"", "not json", "{\"flags\":[]}", "{\"records_\":3}"}) {
    for (const bool daily : {false, true}) {
      // A new capture for each pass keeps the counts below to this one file and this one broken
      // content.
      TestSupport::CapturedLog log;
      const std::string& file = daily ? kDaily : kInteractive;
      Write(file, broken);
      if (daily) {
        Daily();
      } else {
        Interactive(2);
      }
      // The repaired file has as many rows as its owner asks for: one for the single daily slot,
      // two for the interactive total.
      EXPECT_EQ(File(file), kMark + Unclaimed(daily ? 1 : 2) + "\n") << broken;
      const std::string name = daily ? "DailyUISettingRecord.txt" : "InteractiveAchievementRecord.txt";
      EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Cannot analyze " + name + " file."), 1) << broken;
      // The repair logs two lines in all, the error above and one more, so an added or repeated
      // message fails here.
      EXPECT_EQ(log.Sink().Lines().size(), 2u) << broken;
    }
  }
}

TEST_F(ClaimedFlags, EachDailyRowMovesOnThroughItsQuestsAndLosesItsClaimEveryDay) {
  Slots({3, 1});
  auto daily = Daily();
  EXPECT_EQ(File(kDaily), kMark + Unclaimed(2) + "\n");
  std::vector<int> places;
  // The first slot has three quests, so its place goes 0 -> 1 -> 2 -> 0 -> 1 over the four days.
  // Each pass claims the row, then starts a new day.
  for (int day = 0; day < 4; ++day) {
    daily->SetGainedAchievement(0);
    // The claim is written with the place of the day before the rollover, which is 0 on the first
    // pass and the last stored place afterwards.
    EXPECT_EQ(File(kDaily), kMark + Line({{places.empty() ? 0 : places.back(), true}, {0, false}}) + "\n");
    daily->InitAndSave();
    places.push_back(daily->GetRecords()[0].record);
    EXPECT_FALSE(daily->GetRecords()[0].isGained);
    EXPECT_EQ(daily->GetRecords()[1].record, 0);  // a slot of one quest stays on it
  }
  EXPECT_EQ(places, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(File(kDaily), kMark + Line({{1, false}, {0, false}}) + "\n");
  // The next start reads the rotation back; another number of slots starts it over.
  EXPECT_EQ(Daily()->GetRecords()[0].record, 1);
  // This adds a third slot, while the stored file has two rows. Unlike the interactive tab, the
  // daily file is not padded: all rows go back to place 0, and the first slot's place 1 is lost.
  Slots({2});
  EXPECT_EQ(Daily()->GetRecords().size(), 3u);
  EXPECT_EQ(File(kDaily), kMark + Unclaimed(3) + "\n");
}

TEST_F(ClaimedFlags, InMemoryFlagsLastOneRunAndTheRotationMovesWithoutAFile) {
  Slots({2});
  // The holder classes are the same as in the file tests; the reader passed in decides whether
  // anything reaches the disk.
  A::InteractiveAchievementRecordLocalTxtHolder interactive(
      std::make_shared<A::InteractiveAchievementRecordLocalTempReader>());
  interactive.SetFilePath(dirs.Data(kInteractive));
  interactive.SetTotalRecords(2);
  interactive.LoadAchievementRecord();
  interactive.SetIsComplete(1, true);
  EXPECT_TRUE(interactive.IsGained(1));
  A::DailyAchievementRecordLocalTxtHolder daily(
      std::make_shared<A::DailyAchievementRecordLocalTempReader>(settings));
  daily.Load(dirs.Data(kDaily));
  daily.SetGainedAchievement(0);
  EXPECT_TRUE(daily.GetRecords()[0].isGained);
  daily.InitAndSave();
  // With two quests in the slot the place moves from 0 to 1, by the same rule as on disk.
  EXPECT_EQ(daily.GetRecords()[0].record, 1);
  EXPECT_FALSE(daily.GetRecords()[0].isGained);
  // Even the top folder must be missing, which shows that the paths handed to both holders were
  // not used to create anything.
  EXPECT_FALSE(std::filesystem::exists(dirs.Data("/AccountData")));
}

}  // namespace ClaimedFlagRecordsTest
