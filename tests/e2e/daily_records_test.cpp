// Today's records across starts on one data folder, with the runner's clock moved to fixed days: a first
// start makes them, a start four days later resets them once per day, and a start on the same day again
// keeps what was counted.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catgame_process.h"

namespace DailyRecordsTest {

using E2E::CatgameSession;
using E2E::ReadFile;

const std::string kMark = "\xEF\xBB\xBF";

struct DailyFile {
  std::string relative;  // under the data folder
  std::string counted;   // what a day of play leaves
  std::string zero;      // what a new day leaves
};

const std::vector<DailyFile> kDailyFiles = {
    {"/AccountData/Achievement/DailyConsumedTreasure.csv", "coin,diamond\n300,20\n", "coin,diamond\n0,0\n"},
    {"/AccountData/Achievement/DailyRecords/DailyGainIntimacy.txt", "70\n", "0\n"},
    {"/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv", "LevelIndex 0\n2\n",
     "LevelIndex 0\n0\n"},
    {"/AccountData/Achievement/DailyRecords/DailyPinBallGame.txt",
     "{\"BallCount\":8,\"FishCupCount\":2,\"GoldenCupCount\":1}\n",
     "{\"BallCount\":0,\"FishCupCount\":0,\"GoldenCupCount\":0}\n"},
    {"/AccountData/Achievement/DailyRecords/DailyPetBubbleGame.txt",
     "{\"Items\":[{\"GameType\":0,\"GameTimes\":0},{\"GameType\":1,\"GameTimes\":0},{\"GameType\":2,"
     "\"GameTimes\":0},"
     "{\"GameType\":3,\"GameTimes\":1}]}\n",
     "{\"Items\":[{\"GameType\":0,\"GameTimes\":0},{\"GameType\":1,\"GameTimes\":0},{\"GameType\":2,"
     "\"GameTimes\":0},"
     "{\"GameType\":3,\"GameTimes\":0}]}\n"},
};

int InfoLines(const std::string& log, const std::string& message) {
  int count = 0;
  std::istringstream lines(log);
  const std::string tail = "[INFO]," + message;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      ++count;
  }
  return count;
}

// The clock offset that puts the run at 10:00:00 UTC of the day `days` after today.
std::string OffsetToTenOClock(int days) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto target = floor<std::chrono::days>(now) + std::chrono::days(days) + hours(10);
  return std::to_string(duration_cast<seconds>(target - now).count());
}

void Play(const CatgameSession& session) {
  for (const auto& file : kDailyFiles)
    std::ofstream(session.DataFolder() + file.relative, std::ios::binary) << file.counted;
}

}  // namespace DailyRecordsTest

TEST(DailyRecordsTest, AStartFourDaysLaterResetsTodaysRecordsOncePerDayAndTheSameDayKeepsThem) {
  using namespace DailyRecordsTest;
  CatgameSession session;
  const std::string log = session.DataFolder() + "/AccountData/GameLog.txt";
  auto first = session.RunScript(
      E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 5\nquit\n",
      {"--log-file", "--clock-offset", OffsetToTenOClock(0)});
  ASSERT_EQ(first.exitCode, 0) << Describe(first);
  for (const auto& file : kDailyFiles)
    EXPECT_EQ(ReadFile(session.DataFolder() + file.relative), kMark + file.zero) << file.relative;
  EXPECT_EQ(InfoLines(ReadFile(log), "NewDate"), 0);

  // A day of play, then a start four days later: three days replayed at the loading's end, the fourth
  // by the new-day timer.
  Play(session);
  std::filesystem::remove(log);
  const std::string later = OffsetToTenOClock(4);
  auto second = session.RunScript(E2E::EnterMainSceneScript(false) + "wait 5\nquit\n",
                                  {"--log-file", "--clock-offset", later});
  ASSERT_EQ(second.exitCode, 0) << Describe(second);
  EXPECT_EQ(InfoLines(ReadFile(log), "NewDate"), 4) << ReadFile(log);
  for (const auto& file : kDailyFiles)
    EXPECT_EQ(ReadFile(session.DataFolder() + file.relative), kMark + file.zero) << file.relative;

  // The same day again: nothing is reset.
  Play(session);
  std::filesystem::remove(log);
  auto third = session.RunScript(E2E::EnterMainSceneScript(false) + "wait 5\nquit\n",
                                 {"--log-file", "--clock-offset", later});
  ASSERT_EQ(third.exitCode, 0) << Describe(third);
  EXPECT_EQ(InfoLines(ReadFile(log), "NewDate"), 0) << ReadFile(log);
  for (const auto& file : kDailyFiles)
    EXPECT_EQ(ReadFile(session.DataFolder() + file.relative), file.counted) << file.relative;
}
