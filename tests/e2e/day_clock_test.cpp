// The new-day timer across three starts on one data folder, with the runner's clock moved to fixed days.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

using E2E::CatgameSession;
using E2E::ReadFile;

// The game log's Info lines of exactly the message.
int InfoLines(const std::string& log, const std::string& message) {
  int count = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    // A trailing carriage return would defeat the suffix match below, so a line ending in CRLF is
    // trimmed first.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string tail = "[INFO]," + message;
    // The size check comes first because the unsigned subtraction would wrap on a line shorter
    // than the tail, and compare would then throw. Only the end of the line is matched, so
    // whatever precedes [INFO] is ignored.
    if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      ++count;
  }
  return count;
}

// The clock offset that puts the run at 10:00:00 UTC of the day `days` after today.
std::string OffsetToTenOClock(int days) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Flooring gives UTC midnight, so the offset can be negative: at 15:00 UTC, 0 days gives -18000
  // seconds and 1 day gives 68400.
  const auto target = floor<std::chrono::days>(now) + std::chrono::days(days) + hours(10);
  return std::to_string(duration_cast<seconds>(target - now).count());
}

// Midnight of the UTC day that many days after the real today, not after the moved clock's day.
std::string Date(int days) {
  using namespace std::chrono;
  const year_month_day date{floor<std::chrono::days>(system_clock::now()) + std::chrono::days(days)};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u 00:00:00", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

}  // namespace

TEST(DayClockTest, ADayLaterTheNewDayIsTakenOnceAndNotAgainThatDay) {
  CatgameSession session;
  const std::string log = session.DataFolder() + "/AccountData/GameLog.txt";
  const std::string newDate = session.DataFolder() + "/AccountData/UpdateNewDate.txt";
  // Both offsets are relative to the real clock, so a run's clock still advances from 10:00, far
  // from either midnight.
  const std::string today = OffsetToTenOClock(0);
  const std::string tomorrow = OffsetToTenOClock(1);

  auto first = session.RunScript(
      E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 5\nquit\n",
      {"--log-file", "--clock-offset", today});
  ASSERT_EQ(first.exitCode, 0) << Describe(first);
  EXPECT_EQ(InfoLines(ReadFile(log), "NewDate"), 0) << ReadFile(log);
  // The first start records the coming midnight without logging a new day.
  EXPECT_NE(ReadFile(newDate).find(Date(1)), std::string::npos) << ReadFile(newDate);

  std::filesystem::remove(log);
  auto second = session.RunScript(E2E::EnterMainSceneScript(false) + "wait 5\nquit\n",
                                  {"--log-file", "--clock-offset", tomorrow});
  ASSERT_EQ(second.exitCode, 0) << Describe(second);
  // Tomorrow at 10:00 is past the recorded Date(1), so one new day is logged and the record moves
  // to Date(2).
  EXPECT_EQ(InfoLines(ReadFile(log), "NewDate"), 1) << ReadFile(log);
  EXPECT_NE(ReadFile(newDate).find(Date(2)), std::string::npos) << ReadFile(newDate);

  // Without the second start's log, the count below covers the third start alone.
  std::filesystem::remove(log);
  auto third = session.RunScript(E2E::EnterMainSceneScript(false) + "wait 5\nquit\n",
                                 {"--log-file", "--clock-offset", tomorrow});
  ASSERT_EQ(third.exitCode, 0) << Describe(third);
  // The same offset is still short of Date(2), so nothing is due.
  EXPECT_EQ(InfoLines(ReadFile(log), "NewDate"), 0) << ReadFile(log);
  EXPECT_NE(ReadFile(newDate).find(Date(2)), std::string::npos) << ReadFile(newDate);
}
