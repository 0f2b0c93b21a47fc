/*
 * Checks the records that limit watching ads: the ads left in a period, the ads left per day, the
 * next allowed time and the feed room's count. File-backed readers are run against a temporary
 * account folder, and the tests compare both the returned values and the exact file contents,
 * since a read may itself rewrite the file. In-memory readers with the same calls are checked to
 * leave that folder empty. A shared setting that lifts the limits overrides what is stored.
 */
#include "ads/localdata/ads_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/ads_settings.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::AdsSystem;
using GameFramework::MakeDateTime;
using Logging::LogLevelEnum;
using TestSupport::TestFolders;

// The expected bytes of a one-line record: the UTF-8 byte order mark, the text and a line feed.
// Comparisons are exact, so a changed line ending or a lost mark fails them.
std::string Line(const std::string& text) { return "\xEF\xBB\xBF" + text + "\n"; }

// One account's folder, log and settings. The factory methods build a new reader at each call over
// the same files, so calling one again acts like a restart of the game: only what was written to
// disk carries over.
struct RecordRig {
  std::shared_ptr<GameFramework::LocalDataLoader> Loader() const {
    return std::make_shared<GameFramework::LocalDataLoader>(folders.Folders());
  }
  std::shared_ptr<GameFramework::LocalDataSaver> Saver() const {
    return std::make_shared<GameFramework::LocalDataSaver>();
  }
  AdsDailyAmountLocalTxtReader PeriodCount() const {
    return AdsDailyAmountLocalTxtReader(Loader(), Saver(), folders.Folders(), allowance, unLimit);
  }
  DailyAdMobLocalTxtReader NetworkCount() const {
    return DailyAdMobLocalTxtReader(Loader(), Saver(), folders.Folders(), unLimit);
  }
  AdsUIButtonRestTimeLocalTxtReader RestTime() const {
    return AdsUIButtonRestTimeLocalTxtReader(Loader(), Saver(), folders.Folders(),
                                             std::make_shared<GameFramework::RegulateDateTimeParser>(),
                                             unLimit);
  }
  std::string Data(const std::string& name) const { return folders.Data("/AccountData/" + name); }
  void Write(const std::string& name, const std::string& text) const {
    TestFolders::Write(Data(name), Line(text));
  }
  std::string Read(const std::string& name) const { return TestFolders::Read(Data(name)); }

  TestFolders folders;
  TestSupport::CapturedLog log;
  std::shared_ptr<HourWatchAdsSetting> allowance =
      std::make_shared<HourWatchAdsSetting>(HourWatchAdsSetting{5});
  // Passed to the readers as a shared object; a test that lifts the limits sets the flag before it
  // builds them.
  std::shared_ptr<UnLimitWatchAdsSetting> unLimit = std::make_shared<UnLimitWatchAdsSetting>();
};

// The period's count goes 5, 4, stays 4 through a second WriteDefaultData, and returns to 5 only
// with the new hour. The network's count has its own file, starts at 3 and is refilled by the new
// date instead.
TEST(AdsDailyAmountLocalTxtReader, AFreshAccountStartsAtTheAllowanceAndEachDecreaseUsesOneAd) {
  RecordRig rig;
  auto count = rig.PeriodCount();
  count.WriteDefaultData();
  EXPECT_EQ(rig.Read("AdsDailyAmount.txt"), Line("5"));
  count.DecreaseWatchAmount();
  count.WriteDefaultData();  // a record that exists stays
  EXPECT_EQ(count.GetCurrentRemainWatchAmount(), 4);
  EXPECT_EQ(rig.Read("AdsDailyAmount.txt"), Line("4"));
  count.WriteNewHourData();
  EXPECT_EQ(count.GetCurrentRemainWatchAmount(), 5);

  auto network = rig.NetworkCount();
  network.WriteDefaultData();
  EXPECT_EQ(rig.Read("DailyWatchAdMobAmount.txt"), Line("3"));
  network.DecreaseWatchAmount();
  network.WriteNewDateData();
  EXPECT_EQ(network.GetCurrentRemainWatchAmount(), 3);
}

TEST(AdsDailyAmountLocalTxtReader, StoredCountsAreReadCutOrRepaired) {
  const struct {
    const char* what;
    bool file;
    std::string stored;
    int read;
    // Differs from the stored text when the read corrects the file: a 9 is cut to the allowance of
    // 5 and saved at once, so the next decrease writes 4.
    std::string afterRead;
    std::string afterDecrease;
    // All log lines the read leaves. A repair logs two, of which one is the "Cannot analyze" line,
    // hence the halving below.
    int errors;
  } cases[] = {
      {"a count", true, "2", 2, "2", "1", 0},
      {"none left: a decrease changes nothing", true, "0", 0, "0", "0", 0},
      {"a negative count stays as stored", true, "-2", -2, "-2", "-2", 0},
      {"above the allowance: cut and written back", true, "9", 5, "5", "4", 0},
      {"not a number: repaired to the allowance", true, "abc", 5, "5", "4", 2},
      {"no file: repaired to the allowance", false, "", 5, "5", "4", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordRig rig;
    if (c.file) rig.Write("AdsDailyAmount.txt", c.stored);
    auto count = rig.PeriodCount();
    EXPECT_EQ(count.GetCurrentRemainWatchAmount(), c.read);
    EXPECT_EQ(rig.Read("AdsDailyAmount.txt"), Line(c.afterRead));
    EXPECT_EQ(rig.log.Count(LogLevelEnum::Error, "Cannot analyze AdsDailyAmount.txt file."), c.errors / 2);
    // Checked before the decrease, so that only lines from the read are counted.
    EXPECT_EQ(static_cast<int>(rig.log.Sink().Lines().size()), c.errors);
    count.DecreaseWatchAmount();
    EXPECT_EQ(rig.Read("AdsDailyAmount.txt"), Line(c.afterDecrease));
  }
  RecordRig rig;
  rig.Write("DailyWatchAdMobAmount.txt", "x");
  EXPECT_EQ(rig.NetworkCount().GetCurrentRemainWatchAmount(), 3);
  EXPECT_EQ(rig.log.Count(LogLevelEnum::Error, "Cannot analyze DailyWatchAdMobAmount.txt file."), 1);
}

TEST(AdsDailyAmountLocalTempReader, KeepsTheCountsInMemoryOnly) {
  RecordRig rig;
  AdsDailyAmountLocalTempReader period(rig.allowance);
  EXPECT_EQ(period.GetCurrentRemainWatchAmount(), 5);
  // Two more decreases than the allowance, to show the floor at 0.
  for (int i = 0; i < 7; ++i) period.DecreaseWatchAmount();
  EXPECT_EQ(period.GetCurrentRemainWatchAmount(), 0) << "never below 0";
  period.WriteNewHourData();
  EXPECT_EQ(period.GetCurrentRemainWatchAmount(), 5);

  DailyAdMobLocalTempReader network;
  EXPECT_EQ(network.GetCurrentRemainWatchAmount(), 0);
  network.WriteDefaultData();
  // This counter has no such floor: from 3, four decreases lead to -1. Before WriteDefaultData it
  // holds 0 rather than the full count.
  for (int i = 0; i < 4; ++i) network.DecreaseWatchAmount();
  EXPECT_EQ(network.GetCurrentRemainWatchAmount(), -1);

  AdsUIButtonRestTimeLocalTempReader rest(rig.unLimit);
  const auto now = MakeDateTime(2024, 3, 5, 10, 0, 0);
  rest.SetNextWatchDateTimeFromFile(now);
  EXPECT_EQ(rest.GetNextWatchDateTime(now), now + std::chrono::seconds(30)) << "every start waits 30 s";
  EXPECT_EQ(rest.GetNextWatchSeconds(), 30);

  FeedRoomWatchAdRemainCountsLocalTempReader feedRoom(rig.unLimit);
  EXPECT_FALSE(feedRoom.CanWatchAd());
  feedRoom.SetUp();
  feedRoom.DecreaseOneCount();
  EXPECT_EQ(feedRoom.GetRemainCounts(), 99);
  // An empty data folder proves that none of the calls above wrote a record.
  EXPECT_TRUE(std::filesystem::is_empty(rig.folders.Data("")));
}

TEST(AdsUIButtonRestTimeLocalTxtReader, KeepsTheNextAllowedTimeInItsFile) {
  const auto now = MakeDateTime(2024, 3, 5, 10, 0, 0);
  const auto in30 = MakeDateTime(2024, 3, 5, 10, 0, 30);
  {
    RecordRig rig;
    auto rest = rig.RestTime();
    rest.SetNextWatchDateTimeFromFile(now);
    EXPECT_EQ(rig.Read("AdsButtonRestTime.txt"), Line("2024-03-05 10:00:30")) << "a first start waits 30 s";
    EXPECT_EQ(rest.GetNextWatchDateTime(now), in30);
    // The argument is the present moment, not the time to store: the 30 s are added inside, here
    // carrying over midnight into the next day.
    rest.WriteNextWatchTime(MakeDateTime(2024, 3, 6, 23, 59, 50));
    EXPECT_EQ(rig.Read("AdsButtonRestTime.txt"), Line("2024-03-07 00:00:20"));
    // A new reader that has loaded nothing still answers 30: this is the length of the wait, not
    // the time left of it.
    EXPECT_EQ(rig.RestTime().GetNextWatchSeconds(), 30);
  }
  // A readable time is kept as it is, even with less than the full wait left. An empty line counts
  // as valid and logs nothing, whereas unreadable text is replaced by a new full wait, in memory
  // and in the file.
  const struct {
    const char* what;
    std::string bytes;
    GameFramework::DateTime kept;
    int errors;
  } cases[] = {
      {"a written time", Line("2024-03-05 10:00:12"), MakeDateTime(2024, 3, 5, 10, 0, 12), 0},
      {"an empty first line keeps the earliest time", Line(""), EarliestWatchTime(), 0},
      {"not a time: repaired to now + 30 s", Line("soon"), in30, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordRig rig;
    TestFolders::Write(rig.Data("AdsButtonRestTime.txt"), c.bytes);
    auto rest = rig.RestTime();
    rest.SetNextWatchDateTimeFromFile(now);
    EXPECT_EQ(rest.GetNextWatchDateTime(now), c.kept);
    EXPECT_EQ(rig.log.Count(LogLevelEnum::Error, "Cannot analyze AdsButtonRestTime.txt file."), c.errors / 2);
    if (c.errors) {
      EXPECT_EQ(rig.Read("AdsButtonRestTime.txt"), Line("2024-03-05 10:00:30"));
    }
  }
}

// With the flag set, writing the next time adds no wait, a stored 0 reads as the full 5, and the
// feed room allows an ad even without SetUp, which it refuses otherwise.
TEST(AdsRecords, WithTheLimitsLiftedTheWaitIsOverAndTheCountsFull) {
  RecordRig rig;
  rig.unLimit->isUnLimit_ = true;
  rig.Write("AdsDailyAmount.txt", "0");
  const auto now = MakeDateTime(2024, 3, 5, 10, 0, 0);
  auto rest = rig.RestTime();
  rest.WriteNextWatchTime(now);
  EXPECT_EQ(rest.GetNextWatchDateTime(now), now);
  EXPECT_EQ(rig.PeriodCount().GetCurrentRemainWatchAmount(), 5);
  EXPECT_TRUE(FeedRoomWatchAdRemainCountsLocalTempReader(rig.unLimit).CanWatchAd());
}

// SetUp ignores the stored 7 and overwrites the file with 100. A decrease then adds a line instead
// of replacing the first, so a later Load returns to 100, not 99.
TEST(FeedRoomWatchAdRemainCountsLocalTxtReader, StartsAgainFullAtEverySetUpAndAppendsEveryChange) {
  RecordRig rig;
  rig.Write("FeedRoomWatchAdRemainCounts.txt", "7");
  FeedRoomWatchAdRemainCountsLocalTxtReader feedRoom(rig.Loader(), rig.Saver(), rig.folders.Folders());
  feedRoom.SetUp();
  EXPECT_EQ(rig.Read("FeedRoomWatchAdRemainCounts.txt"), Line("100"));
  feedRoom.DecreaseOneCount();
  EXPECT_EQ(rig.Read("FeedRoomWatchAdRemainCounts.txt"), Line("100") + "99\n");
  feedRoom.Load();  // only the first line counts
  EXPECT_EQ(feedRoom.GetRemainCounts(), 100);
  EXPECT_TRUE(feedRoom.CanWatchAd());

  rig.Write("FeedRoomWatchAdRemainCounts.txt", "many");
  // Unlike the daily counts, bad text is not repaired to the full amount here; no ad is allowed
  // until the count is filled up again.
  feedRoom.Load();
  EXPECT_EQ(feedRoom.GetRemainCounts(), 0) << "not a number reads as 0";
  EXPECT_FALSE(feedRoom.CanWatchAd());
  feedRoom.FillUpWatchAdAmounts();
  EXPECT_EQ(feedRoom.GetRemainCounts(), 100);
}

}  // namespace
