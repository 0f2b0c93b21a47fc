// Today's spending and play on disk and in memory: the files' exact shapes, what each change writes, the
// broken files that are repaired, and the in-memory twins that write nothing.
#include "achievements/localdata/daily_play_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "achievements/consume_treasure_record_handler.h"
#include "achievements/localdata/consumed_treasure_record.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "support/captured_log.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"

namespace DailyPlayRecordsTest {

namespace A = GameLogic::AchievementSystem;
using Type = A::PetBubbleGameType;
using Pin = A::PinBallGameRecordType;
using Logging::LogLevelEnum;

// Expected contents start with the UTF-8 byte order mark, because whole files are compared byte by
// byte. Files written by the tests leave it out, and the readers accept them.
const std::string kMark = "\xEF\xBB\xBF";
const std::string kSpent = "/AccountData/Achievement/DailyConsumedTreasure.csv";
const std::string kIntimacy = "/AccountData/Achievement/DailyRecords/DailyGainIntimacy.txt";
const std::string kBubble = "/AccountData/Achievement/DailyRecords/DailyPetBubbleGame.txt";
const std::string kPinBall = "/AccountData/Achievement/DailyRecords/DailyPinBallGame.txt";
// The default file lists one record for each game type from 0 to 3, in that order and without
// spaces. The two raw strings join into one line.
const std::string kZeroBubbles =
    kMark +
    R"({"Items":[{"GameType":0,"GameTimes":0},{"GameType":1,"GameTimes":0},{"GameType":2,"GameTimes":0},)"
    R"({"GameType":3,"GameTimes":0}]})" +
    "\n";

struct Records : ::testing::Test {
  std::shared_ptr<GameFramework::LocalDataLoader> Loader() const {
    return std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders());
  }
  static std::shared_ptr<GameFramework::LocalDataSaver> Saver() {
    return std::make_shared<GameFramework::LocalDataSaver>();
  }
  // This holder is told its path by Load, whereas the three below get the folders in their readers
  // and find their files themselves. Each call makes a new holder, so calling again stands for the
  // next start of the game.
  std::shared_ptr<A::DailyConsumeTreasureLocalCsvHolder> Spent() const {
    return std::make_shared<A::DailyConsumeTreasureLocalCsvHolder>(
        std::make_shared<A::DailyConsumedTreasureLocalCSVReader>(Loader(), Saver(), Saver()));
  }
  std::shared_ptr<A::DailyGainIntimacyRecordLocalTxtHolder> Intimacy() const {
    return std::make_shared<A::DailyGainIntimacyRecordLocalTxtHolder>(
        std::make_shared<A::DailyGainIntimacyRecordLocalTxtReader>(Loader(), Saver(), dirs.Folders()));
  }
  std::shared_ptr<A::DailyPetBubbleGameLocalTxtHolder> Bubbles() const {
    return std::make_shared<A::DailyPetBubbleGameLocalTxtHolder>(
        std::make_shared<A::DailyPetBubbleGameRecordLocalTxtReader>(Loader(), Saver(), dirs.Folders()));
  }
  std::shared_ptr<A::DailyPinBallGameLocalTxtHolder> PinBall() const {
    return std::make_shared<A::DailyPinBallGameLocalTxtHolder>(
        std::make_shared<A::DailyPinBallGameRecordLocalTxtReader>(Loader(), Saver(), dirs.Folders()));
  }
  // Reads the bytes on disk past the holders, so a test can tell what was written from what is
  // merely held in memory.
  std::string File(const std::string& relative) const { return dirs.Read(dirs.Data(relative)); }
  void Write(const std::string& relative, const std::string& bytes) const {
    dirs.Write(dirs.Data(relative), bytes);
  }

  TestSupport::TestFolders dirs;
};

TEST_F(Records, SpendingCountsCoinsAndDiamondsInTheTwoLineFileAndStartsAgainAtTheRollover) {
  auto spent = Spent();
  // Loading with no file present creates it with the header and zeros, so the file exists before
  // anything is spent.
  spent->Load(dirs.Data(kSpent));
  EXPECT_EQ(File(kSpent), kMark + "coin,diamond\n0,0\n");
  // The handler works on the same holder, and its increases reach the file without a save call
  // from the test.
  A::ConsumeTreasureRecordHandler handler(spent);
  handler.IncreaseConsumedCoin(300);
  handler.IncreaseConsumedDiamond(20);
  EXPECT_EQ(File(kSpent), kMark + "coin,diamond\n300,20\n");
  // The next start reads them back.
  auto next = Spent();
  next->Load(dirs.Data(kSpent));
  EXPECT_EQ(next->GetCoinAmount(), 300);
  EXPECT_EQ(next->GetDiamondAmount(), 20);
  // The reset has to clear both places: the file goes back to 0,0 and the held coins to 0, or the
  // next increase would write yesterday's sum again.
  next->InitAndSave();
  EXPECT_EQ(File(kSpent), kMark + "coin,diamond\n0,0\n");
  EXPECT_EQ(next->GetCoinAmount(), 0);
}

TEST_F(Records, ABrokenSpendingFileIsLoggedAndStartsAgainAtZero) {
  // The cases are a header without a values line, one value for two columns, a coin amount that is
  // not a number, and an empty file. None may keep a partial value: the 12 and the 3 are dropped
  // as well.
  for (const std::string broken : {"coin,diamond\n", "coin,diamond\n12\n", "coin,diamond\nab,3\n", ""}) {
    TestSupport::CapturedLog log;
    Write(kSpent, broken);
    auto spent = Spent();
    spent->Load(dirs.Data(kSpent));
    EXPECT_EQ(File(kSpent), kMark + "coin,diamond\n0,0\n") << broken;
    EXPECT_EQ(spent->GetCoinAmount(), 0) << broken;
    EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot analyze DailyConsumedTreasure.csv file."), 1) << broken;
    // Each broken file yields two log lines in all, one of them the error counted above.
    EXPECT_EQ(log.Sink().Lines().size(), 2u) << broken;
  }
  // A file without a values line names itself.
  TestSupport::CapturedLog log;
  // The first broken content is written once more, to check the line that gives the full path in
  // place of the bare file name.
  Write(kSpent, "coin,diamond\n");
  Spent()->Load(dirs.Data(kSpent));
  EXPECT_EQ(log.Count(LogLevelEnum::Error,
                      "consumed treasure record file is broken, file path: " + dirs.Data(kSpent)),
            1);
}

TEST_F(Records, GainedIntimacyIsReadOnEveryQueryButAddedToWhatIsHeld) {
  auto intimacy = Intimacy();
  // With no file yet, the default write creates one holding 0. Later in this test the same call
  // finds a value and leaves it.
  intimacy->WriteDefaultData();
  EXPECT_EQ(File(kIntimacy), kMark + "0\n");
  intimacy->IncreaseIntimacy(40);
  EXPECT_EQ(intimacy->GetCurrentIntimacy(), 40);
  // Edited outside the game: the next increase adds to the value held, not to the file's.
  Write(kIntimacy, "100\n");
  // The value held is 40 from the last query, so the file becomes 40 + 50 = 90 and the 100 written
  // from outside is overwritten. Reading first would have given 150.
  intimacy->IncreaseIntimacy(50);
  EXPECT_EQ(File(kIntimacy), kMark + "90\n");
  // A garbled file is logged, rewritten as 0 and read as 0.
  TestSupport::CapturedLog log;
  Write(kIntimacy, "abc\n");
  // The query itself does the repair: it reads the file, cannot parse it, writes 0 and returns 0.
  EXPECT_EQ(intimacy->GetCurrentIntimacy(), 0);
  EXPECT_EQ(File(kIntimacy), kMark + "0\n");
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot analyze DailyGainIntimacy.txt file."), 1);
  EXPECT_EQ(log.Sink().Lines().size(), 2u);
  // A stored value is kept by the default write and zeroed by the new day.
  Write(kIntimacy, "70\n");
  // The two calls differ in what they keep: the default write leaves a readable value of 70 alone,
  // while the new day's write replaces it with 0.
  intimacy->WriteDefaultData();
  EXPECT_EQ(intimacy->GetCurrentIntimacy(), 70);
  intimacy->WriteNewDateData();
  EXPECT_EQ(File(kIntimacy), kMark + "0\n");
}

TEST_F(Records, BubbleGameWinsCountPerGameInTheItemsFile) {
  auto bubbles = Bubbles();
  bubbles->WriteDefaultData();
  EXPECT_EQ(File(kBubble), kZeroBubbles);
  // Two wins of one type and one of another show that the counts are kept apart; the type that was
  // not played stays at 0.
  bubbles->IncreaseBubbleGameTimes(Type::TeasingGame);
  bubbles->IncreaseBubbleGameTimes(Type::TeasingGame);
  bubbles->IncreaseBubbleGameTimes(Type::TalkingGame);
  EXPECT_EQ(bubbles->GetBubbleGameTimes(Type::TeasingGame), 2);
  EXPECT_EQ(bubbles->GetBubbleGameTimes(Type::TalkingGame), 1);
  EXPECT_EQ(bubbles->GetBubbleGameTimes(Type::WatchingGame), 0);
  // An existing file is left to the default write.
  bubbles->WriteDefaultData();
  EXPECT_EQ(bubbles->GetBubbleGameTimes(Type::TeasingGame), 2);
  // The new day's reset brings back all four records at 0, which is the same text the default
  // write produced.
  bubbles->InitAndSave();
  EXPECT_EQ(File(kBubble), kZeroBubbles);
}

TEST_F(Records, TheBubbleFileReaderRaisesTheFirstRecordOfATypeTheInMemoryOneEveryRecord) {
  // Two records share type 3, which is the number of TeasingGame, and no other type is listed. The
  // default write does not make such a file, so it is written by hand.
  const std::string twice = R"({"Items":[{"GameType":3,"GameTimes":1},{"GameType":3,"GameTimes":5}]})";
  Write(kBubble, twice);
  auto bubbles = Bubbles();
  // The first record of type 3 goes from 1 to 2 and the second keeps its 5, so the reader stops at
  // the first match.
  bubbles->IncreaseBubbleGameTimes(Type::TeasingGame);
  bubbles->IncreaseBubbleGameTimes(Type::TalkingGame);  // none of that type: nothing is recorded
  EXPECT_EQ(File(kBubble),
            kMark + R"({"Items":[{"GameType":3,"GameTimes":2},{"GameType":3,"GameTimes":5}]})" + "\n");
  // A type without a record counts as 0. The increase above did not add one, so a win of a type
  // missing from the file is not kept.
  EXPECT_EQ(bubbles->GetBubbleGameTimes(Type::TalkingGame), 0);

  // The in-memory reader is used directly here, without a holder. Its default write has to come
  // first, to give it the records that the increase looks for.
  A::DailyPetBubbleGameRecordLocalTempReader memory;
  memory.WriteDefaultData();
  memory.IncreaseBubbleGameTimes(Type::WatchingGame);
  EXPECT_EQ(memory.GetBubbleGameTimes(Type::WatchingGame), 1);
  EXPECT_EQ(memory.GetBubbleGameTimes(Type::TouchingGame), 0);
  memory.InitAndSave();
  EXPECT_EQ(memory.GetBubbleGameTimes(Type::WatchingGame), 0);
}

TEST_F(Records, ABrokenOneLineRecordIsLoggedAndReplacedByItsDefault) {
  // A case gives the content to write, the file expected after the repair, and the call that makes
  // the holder read it. The name is the one the error message uses.
  struct Case {
    std::string file, name, broken, repaired;
    std::function<void()> read;
  };
  // The holders are made before the cases because the lambdas capture them by reference; both must
  // live as long as the loop runs.
  auto bubbles = Bubbles();
  auto pinBall = PinBall();
  // Bubble records are repaired by a simple query, pin ball records by the default write. The
  // contents cover a list replaced by a number, an empty file, text that is not JSON, and a count
  // given as a string.
  const std::vector<Case> cases = {
      {kBubble, "DailyPetBubbleGame.txt", "{\"Items\":7}", kZeroBubbles,
       [&] { EXPECT_EQ(bubbles->GetBubbleGameTimes(Type::TalkingGame), 0); }},
      {kBubble, "DailyPetBubbleGame.txt", "", kZeroBubbles,
       [&] { bubbles->GetBubbleGameTimes(Type::TalkingGame); }},
      {kPinBall, "DailyPinBallGame.txt", "not json",
       kMark + R"({"BallCount":0,"FishCupCount":0,"GoldenCupCount":0})" + "\n",
       [&] { pinBall->WriteDefaultData(); }},
      {kPinBall, "DailyPinBallGame.txt", R"({"BallCount":"x"})",
       kMark + R"({"BallCount":0,"FishCupCount":0,"GoldenCupCount":0})" + "\n",
       [&] { pinBall->WriteDefaultData(); }},
  };
  for (const Case& c : cases) {
    TestSupport::CapturedLog log;
    // The broken content goes in just before the call. Both bubble cases share one holder, so this
    // also shows that the holder reads the file again and does not answer from memory.
    Write(c.file, c.broken);
    c.read();
    EXPECT_EQ(File(c.file), c.repaired) << c.broken;
    EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot analyze " + c.name + " file."), 1) << c.broken;
    EXPECT_EQ(log.Sink().Lines().size(), 2u) << c.broken;
  }
}

TEST_F(Records, PinBallGamesAddTheirBallsAndCupsAndTheStoredRecordIsReadAtTheStart) {
  auto pinBall = PinBall();
  pinBall->WriteDefaultData();
  EXPECT_EQ(File(kPinBall), kMark + R"({"BallCount":0,"FishCupCount":0,"GoldenCupCount":0})" + "\n");
  A::PinBallGameAchievementRecordData game;
  game.BallCount = 40;
  game.FishCupCount = 3;
  game.GoldenCupCount = 1;
  // Each finished game adds its numbers to the stored ones: after two games 40 + 40 = 80 balls, 3
  // + 3 = 6 fish cups and 1 + 1 = 2 golden cups.
  pinBall->IncreasePinBallGameRecordData(game);
  pinBall->IncreasePinBallGameRecordData(game);
  EXPECT_EQ(File(kPinBall), kMark + R"({"BallCount":80,"FishCupCount":6,"GoldenCupCount":2})" + "\n");
  auto next = PinBall();
  // On a new holder the default write also loads the stored record. It has to run before the
  // counts are asked for, and it must not put zeros over the 80 balls.
  next->WriteDefaultData();
  EXPECT_EQ(next->GetPinBallGameCount(Pin::Ball), 80);
  EXPECT_EQ(next->GetPinBallGameCount(Pin::FishCup), 6);
  EXPECT_EQ(next->GetPinBallGameCount(Pin::GoldenCup), 2);
  // The cast makes a type beyond the three counted ones; it is answered with 0.
  EXPECT_EQ(next->GetPinBallGameCount(static_cast<Pin>(3)), 0);
  next->WriteNewDateData();
  EXPECT_EQ(next->GetPinBallGameCount(Pin::Ball), 0);
  EXPECT_EQ(File(kPinBall), kMark + R"({"BallCount":0,"FishCupCount":0,"GoldenCupCount":0})" + "\n");
}

TEST_F(Records, TheInMemoryTwinsCountFromZeroAndWriteNothing) {
  // The holders are those of the file tests, given in-memory readers. They get the same calls, so
  // the counts should behave alike with no disk behind them.
  A::DailyConsumeTreasureLocalCsvHolder spent(std::make_shared<A::DailyConsumedTreasureLocalTempReader>());
  spent.Load(dirs.Data(kSpent));
  spent.IncreaseConsumedCoin(300);
  spent.IncreaseConsumedDiamond(20);
  EXPECT_EQ(spent.GetCoinAmount(), 300);
  EXPECT_EQ(spent.GetDiamondAmount(), 20);
  spent.InitAndSave();
  EXPECT_EQ(spent.GetDiamondAmount(), 0);
  A::DailyGainIntimacyRecordLocalTxtHolder intimacy(
      std::make_shared<A::DailyGainIntimacyRecordLocalTempReader>());
  intimacy.WriteDefaultData();
  intimacy.IncreaseIntimacy(50);
  EXPECT_EQ(intimacy.GetCurrentIntimacy(), 50);
  intimacy.WriteNewDateData();
  EXPECT_EQ(intimacy.GetCurrentIntimacy(), 0);
  A::DailyPinBallGameLocalTxtHolder pinBall(std::make_shared<A::DailyPinBallGameRecordLocalTempReader>());
  // No default write comes before this increase, so the in-memory record must start at zero by
  // itself. The first number is the ball count, which is why 4 is read back.
  pinBall.IncreasePinBallGameRecordData({4, 1, 0});
  EXPECT_EQ(pinBall.GetPinBallGameCount(Pin::Ball), 4);
  pinBall.WriteNewDateData();
  EXPECT_EQ(pinBall.GetPinBallGameCount(Pin::FishCup), 0);
  // One check at the end covers all three holders, since each of their files would lie under this
  // folder.
  EXPECT_FALSE(std::filesystem::exists(dirs.Data("/AccountData")));
}

TEST_F(Records, TheDailyLevelCountGrowsPerLeftGameAndTheRolloverZeroesIt) {
  auto csv = TestSupport::MakeCsvTableLoader(dirs.Folders());
  const std::string path = dirs.Data("/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv");
  // This reader loads through the CSV table loader, unlike the spending file, which uses the plain
  // one.
  A::DailyLevelClearedRecordLocalCSVHolder level(
      std::make_shared<A::DailyLevelClearedRecordLocalCSVReader>(csv, Saver(), Saver()));
  // The path has to be set before Load, which takes no argument and depends on it.
  level.SetFilePath(path);
  level.Load();
  // Each game left adds one clear to level 0 and then saves, so after two passes the file shows 2.
  // Spending and pin ball counts needed no such Save call.
  for (int left = 0; left < 2; ++left) {
    level.IncreaseClearedCountOfLevel(0, 1);
    level.Save();
  }
  EXPECT_EQ(dirs.Read(path), kMark + "LevelIndex 0\n2\n");
  // The largest int is no count.
  level.IncreaseClearedCountOfLevel(0, std::numeric_limits<int>::max());
  EXPECT_EQ(level.GetClearCount(0), 2);
  level.InitAndSave();
  EXPECT_EQ(dirs.Read(path), kMark + "LevelIndex 0\n0\n");
}

}  // namespace DailyPlayRecordsTest

namespace DailyPlayRecordsTest {

// A folder where the file goes is moved aside and the file made anew; a file where the records' folder goes
// lets nothing be written: the counts go on in memory, each failed save named at Error.
TEST_F(Records, ARecordFileThatCannotBeWrittenLeavesTheCountsInMemoryAndIsRepairedWhenItCan) {
  const std::string level = "/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv";
  // The block function puts the obstacle on disk, repaired tells whether the file can be written
  // afterwards, and what names the case in a failed check.
  struct Case {
    const char* what;
    std::function<void()> block;
    bool repaired;
  };
  // The first obstacle sits exactly where the level file goes and has a folder inside it, so it is
  // not empty. The second takes the place of the Achievement folder, under which both the level
  // and the spending file lie.
  const Case cases[] = {
      {"a folder in the file's place",
       [&] { std::filesystem::create_directories(dirs.Data(level) + "/in-the-way"); }, true},
      {"a file in the folder's place", [&] { Write("/AccountData/Achievement", "not a folder"); }, false},
  };
  for (const auto& c : cases) {
    // Clearing the folder removes what the case before left behind. Removing a path that does not
    // exist is no error, so the first pass needs no special care.
    std::filesystem::remove_all(dirs.Data("/AccountData"));
    // The obstacle has to be there before the holders load, because loading is the first moment
    // they touch the disk.
    c.block();
    TestSupport::CapturedLog log;
    A::DailyLevelClearedRecordLocalCSVHolder counts(
        std::make_shared<A::DailyLevelClearedRecordLocalCSVReader>(
            TestSupport::MakeCsvTableLoader(dirs.Folders()), Saver(), Saver()));
    counts.SetFilePath(dirs.Data(level));
    auto spent = Spent();
    // The whole run of load, count and save is one block, since a failed write must not throw at
    // any of these steps. If one does throw, the test ends here.
    ASSERT_NO_THROW({
      counts.Load();
      counts.IncreaseClearedCountOfLevel(0, 1);
      counts.Save();
      spent->Load(dirs.Data(kSpent));
      spent->IncreaseConsumedCoin(30);
    }) << c.what;
    // The counts in memory must be right in both cases, whether or not they reached the disk.
    EXPECT_EQ(counts.GetClearCount(0), 1) << c.what;
    EXPECT_EQ(spent->GetCoinAmount(), 30) << c.what;
    if (c.repaired) {
      EXPECT_EQ(File(level), kMark + "LevelIndex 0\n1\n") << c.what;
      // The folder found in the way is kept beside the file under the added ending .bad, with its
      // content intact, so the repair deletes nothing.
      EXPECT_TRUE(std::filesystem::is_directory(dirs.Data(level) + ".bad/in-the-way")) << c.what;
    } else {
      // At least one error is asked for, not exactly one, because the load and each later save can
      // fail on their own. The path in the message tells the two files apart.
      EXPECT_GE(log.Count(LogLevelEnum::Error, dirs.Data(level)), 1) << c.what;
      EXPECT_GE(log.Count(LogLevelEnum::Error, dirs.Data(kSpent)), 1) << c.what;
    }
  }
}

}  // namespace DailyPlayRecordsTest
