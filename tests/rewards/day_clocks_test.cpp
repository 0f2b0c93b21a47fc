/*
 * Drives a new-day timer and a six-hour timer from a fake device clock, and checks what each
 * writes to its text file and when its registered action runs. ClockRig builds both chains over
 * one shared server clock: an invoker counts frame seconds, a calculator works out the remaining
 * time, a checker decides whether a new period has begun, and a holder reads and writes the stored
 * boundary. The timer tests set the server time and the stored file first, then reset or check the
 * timer, then let time pass. The last test puts a facade on top of the six-hour chain.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "ads/localdata/ads_records.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_clock.h"
#include "petroom/function/function_button_model.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_ui_view.h"
#include "rewards/hour_divider.h"
#include "rewards/localdata/reward_records.h"
#include "rewards/new_date_invoker.h"
#include "rewards/new_hour_facade.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::RewardSystem;
using GameFramework::DateTime;
using GameFramework::MakeDateTime;
using Logging::LogLevelEnum;
using TestSupport::TestFolders;

// The server clock at a chosen time, moved by the device clock; the saved login date; both date records
// as files in a fresh data folder.
struct ClockRig {
  ClockRig() {
    serverClock->SetClientFocusTime(GameNetwork::DeviceLocalNow(*clock));
    loginTime->WriteServerTime(MakeDateTime(2024, 3, 5, 10, 0, 0));
  }
  // Sets both halves of the server clock together. The device time noted here is the zero point
  // for elapsed time; with the old one left in place, earlier calls to Pass would be added on top
  // of the new time.
  void SetServerTime(DateTime time) {
    serverClock->SetServerFocusTime(time);
    serverClock->SetClientFocusTime(GameNetwork::DeviceLocalNow(*clock));
  }
  // Moves the device clock and runs the timers' frames with that delta.
  void Pass(float seconds) {
    clock->Advance(std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
    newDateInvoker->OnUpdate(seconds);
    newHourInvoker->OnUpdate(seconds);
  }
  // Runs the timers' frames without moving the device clock.
  void Tick(float seconds) {
    newDateInvoker->OnUpdate(seconds);
    newHourInvoker->OnUpdate(seconds);
  }
  void SaveLoginDate(DateTime time) { loginTime->WriteServerTime(time); }
  std::string NewDateFile() const { return folders.Data("/AccountData/UpdateNewDate.txt"); }
  std::string NewHourFile() const { return folders.Data("/AccountData/UpdateNewHour.txt"); }
  // The stored text starts with the UTF-8 byte order mark and ends with one newline. The same
  // helper builds the input files and the expected contents, so both follow one format.
  static std::string Line(const std::string& text) { return "\xEF\xBB\xBF" + text + "\n"; }
  void WriteNewDateFile(const std::string& text) const { TestFolders::Write(NewDateFile(), Line(text)); }
  void WriteNewHourFile(const std::string& text) const { TestFolders::Write(NewHourFile(), Line(text)); }
  std::string NewDateText() const { return TestFolders::Read(NewDateFile()); }
  std::string NewHourText() const { return TestFolders::Read(NewHourFile()); }

  TestFolders folders;
  // Fifty years of 365 days after the epoch falls in December 2019, far from the 2024 server dates
  // below, so a boundary taken straight from the device date would not match them.
  std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(
      std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50));
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(clock);
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock =
      std::make_shared<GameNetwork::GameDateTimeTempHolder>(
          std::make_shared<GameNetwork::ClientTimeTempHolder>(),
          std::make_shared<GameNetwork::GetServerTimeTempHolder>(), runtime);
  std::shared_ptr<GameNetwork::ClientLoginTimeLocalTxtHolder> loginTime =
      std::make_shared<GameNetwork::ClientLoginTimeLocalTxtHolder>(
          std::make_shared<GameNetwork::ClientLoginTimeLocalTempReader>(runtime));
  std::shared_ptr<GameFramework::RegulateDateTimeParser> parser =
      std::make_shared<GameFramework::RegulateDateTimeParser>();
  std::shared_ptr<HourDivider> divider = std::make_shared<HourDivider>();
  std::shared_ptr<NewDateLocalTxtHolder> newDateHolder =
      std::make_shared<NewDateLocalTxtHolder>(std::make_shared<NewDateLocalTxtReader>(
          std::make_shared<GameFramework::LocalDataSaver>(),
          std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()), parser, folders.Folders()));
  // The day checker is given the saved login time as well as the server clock. The hour checker
  // further down gets the divider instead, so a saved login has no part in the six-hour timer.
  std::shared_ptr<NewDateTimeCalculator> newDateCalculator = std::make_shared<NewDateTimeCalculator>(
      std::make_shared<NewDateChecker>(newDateHolder, loginTime, serverClock), newDateHolder, serverClock);
  std::shared_ptr<NewDateInvoker> newDateInvoker = std::make_shared<NewDateInvoker>(newDateCalculator);
  std::shared_ptr<NewHourLocalTxtHolder> newHourHolder =
      std::make_shared<NewHourLocalTxtHolder>(std::make_shared<NewHourLocalTxtReader>(
          std::make_shared<GameFramework::LocalDataSaver>(),
          std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()), parser, folders.Folders()));
  std::shared_ptr<NewHourTimeCalculator> newHourCalculator = std::make_shared<NewHourTimeCalculator>(
      std::make_shared<NewHourChecker>(newHourHolder, serverClock, divider), newHourHolder, serverClock);
  std::shared_ptr<NewHourInvoker> newHourInvoker = std::make_shared<NewHourInvoker>(newHourCalculator);
};

// --- The new-day timer ---------------------------------------------------------------------------------

TEST(NewDateLocalTxtReader, WritesTheMidnightAfterTheTimeAndReadsItBack) {
  ClockRig rig;
  rig.newDateHolder->WriteUpdateNewDate(MakeDateTime(2024, 3, 5, 17, 42, 9));
  EXPECT_EQ(rig.NewDateText(), ClockRig::Line("2024-03-06 00:00:00"));
  // The time passed in is far from the stored one, which shows that a readable file wins over the
  // argument.
  EXPECT_EQ(rig.newDateHolder->GetUpdateNewDate(MakeDateTime(2030, 1, 1)), MakeDateTime(2024, 3, 6));
  EXPECT_TRUE(rig.newDateHolder->IsFileExist());
}

// This reader adds 24 hours and keeps the time of day, unlike the file reader, which stores a
// midnight. It reports that a file exists, and the date written before has no effect on the
// answer.
TEST(NewDateLocalTempReader, IsADayAheadOfAnyTimeAndKeepsNothing) {
  NewDateLocalTempReader reader;
  reader.WriteUpdateNewDate(MakeDateTime(2024, 1, 1));
  EXPECT_EQ(reader.GetUpdateNewDate(MakeDateTime(2024, 3, 5, 17, 42, 9)),
            MakeDateTime(2024, 3, 6, 17, 42, 9));
  EXPECT_TRUE(reader.IsFileExist());
}

// Two seconds replace a remainder of zero or less, while a remainder of one stays one. A boundary
// already behind is therefore handled shortly after arming, not in the same frame.
TEST(NewDateTimeCalculator, RemainingSecondsAreAtLeastTwo) {
  struct Case {
    int secondsAhead;
    int armed;
  };
  for (const Case& c : {Case{3600, 3600}, Case{1, 1}, Case{0, 2}, Case{-5, 2}}) {
    ClockRig rig;
    rig.WriteNewDateFile("2024-03-06 00:00:00");
    // A negative value puts the server time past midnight: -5 gives 00:00:05 on 6 March, where the
    // raw remainder would be -5 and the armed time is 2.
    rig.SetServerTime(MakeDateTime(2024, 3, 6) - std::chrono::seconds(c.secondsAhead));
    EXPECT_EQ(rig.newDateCalculator->GetRemainUpdateSecond(), c.armed) << c.secondsAhead;
  }
}

// The count rounds down, not towards zero: one second before the stored midnight gives -1, and two
// and a half days after it give 2. Across the month end, 6 March to 6 April gives 31.
TEST(NewDateTimeCalculator, PassingDaysCountWholeDaysFromTheStoredMidnight) {
  struct Case {
    DateTime now;
    int days;
  };
  for (const Case& c : {Case{MakeDateTime(2024, 3, 5, 23, 59, 59), -1}, Case{MakeDateTime(2024, 3, 6), 0},
                        Case{MakeDateTime(2024, 3, 8, 12, 0, 0), 2}, Case{MakeDateTime(2024, 4, 6), 31}}) {
    ClockRig rig;
    rig.WriteNewDateFile("2024-03-06 00:00:00");
    rig.SetServerTime(c.now);
    EXPECT_EQ(rig.newDateCalculator->GetPassingDay(), c.days);
  }
}

TEST(NewDateTimeCalculator, WritesTheFileAtStartOnlyWhenThereIsNone) {
  ClockRig rig;
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 9, 0, 0));
  rig.newDateCalculator->WriteNewDateFileAfterCheck();
  EXPECT_EQ(rig.NewDateText(), ClockRig::Line("2024-03-06 00:00:00"));
  // The stored midnight is now three days old and still stays. Replacing it here would lose the
  // number of days that have passed since it was written.
  rig.SetServerTime(MakeDateTime(2024, 3, 9, 9, 0, 0));
  rig.newDateCalculator->WriteNewDateFileAfterCheck();
  EXPECT_EQ(rig.NewDateText(), ClockRig::Line("2024-03-06 00:00:00"));
}

// A start three days after the file was written: the daily progress replays two days, the timer takes
// the third two seconds later.
TEST(NewDateInvoker, AStartDaysLaterReplaysThePassedDaysAndTakesTodayAfterTwoSeconds) {
  ClockRig rig;
  rig.WriteNewDateFile("2024-03-06 00:00:00");  // written on 5 March
  rig.SetServerTime(MakeDateTime(2024, 3, 8, 9, 30, 0));
  rig.SaveLoginDate(MakeDateTime(2024, 3, 8, 9, 30, 0));
  int days = 0;
  // The stored midnight is behind the server time, so the timer is armed for the two-second
  // minimum. The file keeps its old date until that runs out, and the day count in the loop below
  // depends on this.
  rig.newDateInvoker->ResetNewDateTimer();
  // From 6 March 00:00 to 8 March 09:30 is two whole days, so the loop adds two. The bound is read
  // again on each pass, which works because nothing in the loop writes the file.
  for (int day = 0; day < rig.newDateCalculator->GetPassingDay(); ++day) ++days;
  rig.newDateInvoker->RegisterOnNewDayArriveEvent([&days] { ++days; });
  EXPECT_EQ(days, 2);
  rig.Pass(1.5f);
  EXPECT_EQ(days, 2);
  rig.Pass(0.5f);
  EXPECT_EQ(days, 3);
  // The new midnight follows from the server time of 8 March and not from the old file date plus
  // one day, so one write catches up with the whole gap.
  EXPECT_EQ(rig.NewDateText(), ClockRig::Line("2024-03-09 00:00:00"));
  // Armed for the rest of the day: nothing more until then.
  rig.Pass(3600.0f);
  EXPECT_EQ(days, 3);
}

// Whether a day is new depends on the saved login date, not on the server time alone. The stored
// midnight of 6 March stands for 5 March, and as long as the login is also dated 5 March, a check
// after midnight finds nothing new.
TEST(NewDateInvoker, MidnightPassingWhileRunningIsTakenOnceAfterTheNextSavedLogin) {
  ClockRig rig;
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 23, 59, 57));
  rig.SaveLoginDate(MakeDateTime(2024, 3, 5, 23, 59, 57));
  rig.newDateCalculator->WriteNewDateFileAfterCheck();
  int days = 0;
  rig.newDateInvoker->RegisterOnNewDayArriveEvent([&days] { ++days; });
  rig.newDateInvoker->ResetNewDateTimer();
  // The timer is armed for three seconds, so the first check falls at 00:00:00 and later ones at
  // two, four and six seconds past. The loop ends at 00:00:07, the time used for the next login.
  for (int i = 0; i < 10; ++i) rig.Pass(1.0f);  // past midnight, re-checking every two seconds
  EXPECT_EQ(days, 0);
  EXPECT_EQ(rig.NewDateText(), ClockRig::Line("2024-03-06 00:00:00"));
  // A resume saves a login time on the new date and checks again.
  rig.SaveLoginDate(MakeDateTime(2024, 3, 6, 0, 0, 7));
  rig.newDateInvoker->CheckNewDateTimer();
  rig.Pass(2.0f);
  EXPECT_EQ(days, 1);
  EXPECT_EQ(rig.NewDateText(), ClockRig::Line("2024-03-07 00:00:00"));
  // The stored midnight is now 7 March, which stands for 6 March and matches the login date, so a
  // further two seconds bring no second run.
  rig.Pass(2.0f);
  EXPECT_EQ(days, 1);
}

// The login date is compared with the day before the stored midnight. With 6 March stored, a login
// on 6 March is new although the server time is still 23:00 on 5 March, and a login on 5 March is
// not.
TEST(NewDateInvoker, ALoginDateOtherThanTheWrittenDateIsANewDay) {
  ClockRig rig;
  rig.WriteNewDateFile("2024-03-06 00:00:00");
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 23, 0, 0));
  rig.SaveLoginDate(MakeDateTime(2024, 3, 6, 1, 0, 0));  // the device clock runs ahead
  EXPECT_TRUE(rig.newDateCalculator->IsNewDate());
  rig.SaveLoginDate(MakeDateTime(2024, 3, 5, 1, 0, 0));
  EXPECT_FALSE(rig.newDateCalculator->IsNewDate());
}

TEST(NewDateInvoker, ASecondRegistrationReplacesTheFirstAndNoneStillStoresTheNextMidnight) {
  ClockRig rig;
  rig.WriteNewDateFile("2024-03-05 00:00:00");  // written on 4 March
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 8, 0, 0));
  rig.SaveLoginDate(MakeDateTime(2024, 3, 5, 8, 0, 0));
  rig.newDateInvoker->ResetNewDateTimer();
  rig.Pass(2.0f);
  EXPECT_EQ(rig.NewDateText(), ClockRig::Line("2024-03-06 00:00:00")) << "no action registered";

  // The first rig's file has already moved on to 6 March, so the second half needs its own folder
  // and timers to start from an unhandled day.
  ClockRig second;
  second.WriteNewDateFile("2024-03-05 00:00:00");
  second.SetServerTime(MakeDateTime(2024, 3, 5, 8, 0, 0));
  second.SaveLoginDate(MakeDateTime(2024, 3, 5, 8, 0, 0));
  int first = 0;
  int last = 0;
  second.newDateInvoker->RegisterOnNewDayArriveEvent([&first] { ++first; });
  second.newDateInvoker->RegisterOnNewDayArriveEvent([&last] { ++last; });
  second.newDateInvoker->ResetNewDateTimer();
  second.Pass(2.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 1);
}

// A check and a reset treat a missing file differently. The check leaves the timer idle and the
// folder empty; the reset reads the date, which logs the error and writes a fresh midnight, and
// then arms the timer.
TEST(NewDateInvoker, WithoutTheFileACheckArmsNothingAndAResetRepairsIt) {
  ClockRig rig;
  TestSupport::CapturedLog log;
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 23, 59, 50));
  rig.SaveLoginDate(MakeDateTime(2024, 3, 4, 8, 0, 0));
  int days = 0;
  rig.newDateInvoker->RegisterOnNewDayArriveEvent([&days] { ++days; });
  rig.newDateInvoker->CheckNewDateTimer();
  // These 100 seconds carry the server time past midnight to 00:01:30, and the login date is an
  // old one, so an armed timer would have run the action by now.
  rig.Pass(100.0f);
  EXPECT_EQ(days, 0);
  EXPECT_FALSE(std::filesystem::exists(rig.NewDateFile()));

  rig.SetServerTime(MakeDateTime(2024, 3, 5, 23, 59, 50));
  rig.newDateInvoker->ResetNewDateTimer();
  EXPECT_EQ(rig.NewDateText(), ClockRig::Line("2024-03-06 00:00:00"));
  // One error in total means that the earlier check did not try to read the missing file.
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot analyze UpdateNewDate.txt file."), 1);
  rig.Pass(9.5f);
  EXPECT_EQ(days, 0) << "armed for the ten seconds to midnight";
  rig.Pass(0.5f);
  EXPECT_EQ(days, 1);
}

TEST(NewDateInvoker, GarbageInTheFileIsLoggedRewrittenAndTheTimerArmedUntilMidnight) {
  ClockRig rig;
  TestSupport::CapturedLog log;
  rig.WriteNewDateFile("not a date");
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 23, 0, 0));
  rig.SaveLoginDate(MakeDateTime(2024, 3, 5, 23, 0, 0));
  // Asking for the remaining seconds is enough to repair the file. The text cannot be parsed, so
  // the midnight after 23:00 is written and the answer comes from it: 3600 seconds.
  EXPECT_EQ(rig.newDateCalculator->GetRemainUpdateSecond(), 3600);
  EXPECT_EQ(rig.NewDateText(), ClockRig::Line("2024-03-06 00:00:00"));
  const auto& lines = log.Sink().Lines();
  // The size must be asserted before the lines are indexed. The first error names the file and the
  // second carries the text that could not be parsed.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, LogLevelEnum::Error);
  EXPECT_NE(lines[0].text.find("Cannot analyze UpdateNewDate.txt file."), std::string::npos) << lines[0].text;
  EXPECT_EQ(lines[1].level, LogLevelEnum::Error);
  EXPECT_NE(lines[1].text.find("not a date"), std::string::npos) << lines[1].text;
}

// --- The six-hour timer --------------------------------------------------------------------------------

TEST(HourDivider, GivesTheEndOfTheSixHourPeriod) {
  struct Case {
    DateTime time;
    DateTime boundary;
  };
  HourDivider divider;
  for (const Case& c : {Case{MakeDateTime(2024, 3, 5, 0, 0, 0), MakeDateTime(2024, 3, 5, 6, 0, 0)},
                        Case{MakeDateTime(2024, 3, 5, 5, 59, 59), MakeDateTime(2024, 3, 5, 6, 0, 0)},
                        Case{MakeDateTime(2024, 3, 5, 6, 0, 0), MakeDateTime(2024, 3, 5, 12, 0, 0)},
                        Case{MakeDateTime(2024, 3, 5, 12, 0, 0), MakeDateTime(2024, 3, 5, 18, 0, 0)},
                        Case{MakeDateTime(2024, 3, 5, 17, 30, 0), MakeDateTime(2024, 3, 5, 18, 0, 0)},
                        Case{MakeDateTime(2024, 3, 5, 18, 0, 0), MakeDateTime(2024, 3, 6, 0, 0, 0)},
                        Case{MakeDateTime(2024, 12, 31, 23, 10, 0), MakeDateTime(2025, 1, 1, 0, 0, 0)}}) {
    EXPECT_EQ(divider.DivideSixHour(c.time), c.boundary);
  }
}

// The limit is strict: a stored time exactly 21600 seconds ahead is kept, and one second more is
// replaced by the divider's boundary. Only the distance counts, so 16:00 is kept although it is
// not a six-hour boundary.
TEST(NewHourChecker, RewritesAStoredBoundaryMoreThanSixHoursAhead) {
  struct Case {
    int secondsAhead;
    std::string kept;
  };
  // Now is 10:00; the next boundary is 12:00.
  for (const Case& c : {Case{21600, "2024-03-05 16:00:00"}, Case{21601, "2024-03-05 12:00:00"}}) {
    ClockRig rig;
    TestSupport::CapturedLog log;
    const DateTime now = MakeDateTime(2024, 3, 5, 10, 0, 0);
    rig.SetServerTime(now);
    rig.WriteNewHourFile(rig.parser->ConvertDateTimeToString(now + std::chrono::seconds(c.secondsAhead)));
    // The returned seconds are not needed here. The call is made because reading the remainder is
    // what runs the check and rewrites the file.
    rig.newHourCalculator->GetRemainUpdateSecond();
    EXPECT_EQ(rig.NewHourText(), ClockRig::Line(c.kept));
    EXPECT_EQ(log.Count(LogLevelEnum::Info,
                        "New hour checker interval time is : " + std::to_string(c.secondsAhead)),
              1);
  }
}

// Unlike the passed days, missed six-hour periods are not replayed. From 06:00 on 1 March to 06:00
// on 5 March there are 17 boundaries, and together they give one run.
TEST(NewHourInvoker, ALateStartRunsTheActionOnceAndArmsForTheNextBoundary) {
  ClockRig rig;
  rig.WriteNewHourFile("2024-03-01 06:00:00");
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 11, 59, 0));
  int periods = 0;
  rig.newHourInvoker->RegisterOnNewHourArriveEvent([&periods] { ++periods; });
  rig.newHourInvoker->ResetNewHourTimer();
  rig.Pass(1.5f);
  EXPECT_EQ(periods, 0);
  rig.Pass(0.5f);
  EXPECT_EQ(periods, 1);
  EXPECT_EQ(rig.NewHourText(), ClockRig::Line("2024-03-05 12:00:00"));
  // Armed for the 58 seconds to noon; the check there runs the next period.
  rig.Pass(57.0f);
  EXPECT_EQ(periods, 1);
  // The server time is now exactly 12:00:00, which already counts as the next period, so the
  // boundary written is 18:00.
  rig.Pass(1.0f);
  EXPECT_EQ(periods, 2);
  EXPECT_EQ(rig.NewHourText(), ClockRig::Line("2024-03-05 18:00:00"));
}

// A check before the stored boundary while it is the next one of now still counts: the action runs, the
// same boundary is written again, and the check after the boundary runs it once more.
TEST(NewHourInvoker, AnEarlyCheckCountsAsANewPeriodAndTheBoundaryRunsItAgain) {
  ClockRig rig;
  rig.WriteNewHourFile("2024-03-05 12:00:00");
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 11, 59, 59));
  int periods = 0;
  rig.newHourInvoker->RegisterOnNewHourArriveEvent([&periods] { ++periods; });
  EXPECT_TRUE(rig.newHourCalculator->IsNewHour());
  rig.newHourInvoker->CheckNewHourTime();  // armed for one second
  // The timer runs out while the server time stays at 11:59:59. The divider still answers 12:00
  // for that time, so the file does not change although the action has run.
  rig.Tick(1.0f);                          // the server clock has not reached noon

  EXPECT_EQ(periods, 1);
  EXPECT_EQ(rig.NewHourText(), ClockRig::Line("2024-03-05 12:00:00"));
  // The server time becomes 12:00:01, past the stored boundary, and the second run finally moves
  // the file on to 18:00.
  rig.Pass(2.0f);
  EXPECT_EQ(periods, 2);
  EXPECT_EQ(rig.NewHourText(), ClockRig::Line("2024-03-05 18:00:00"));
}

TEST(NewHourInvoker, WithoutAnActionANewPeriodStillWritesTheNextBoundary) {
  ClockRig rig;
  rig.WriteNewHourFile("2024-03-05 06:00:00");
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 7, 0, 0));
  rig.newHourInvoker->ResetNewHourTimer();
  rig.Pass(2.0f);
  EXPECT_EQ(rig.NewHourText(), ClockRig::Line("2024-03-05 12:00:00"));
}

TEST(NewHourInvoker, WithoutLocalFilesTheActionNeverRuns) {
  ClockRig rig;
  // The checker and calculator reach the reader through this holder, so swapping it after they
  // were built still takes effect.
  rig.newHourHolder->SetReader(std::make_shared<NewHourLocalTempReader>());
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 5, 59, 0));
  int periods = 0;
  rig.newHourInvoker->RegisterOnNewHourArriveEvent([&periods] { ++periods; });
  rig.newHourInvoker->ResetNewHourTimer();
  // Four steps of eight hours lead from 05:59 to 13:59 the next day, across six boundaries, and
  // the action still does not run.
  for (int i = 0; i < 4; ++i) rig.Pass(28800.0f);
  EXPECT_EQ(periods, 0);
  EXPECT_FALSE(std::filesystem::exists(rig.NewHourFile()));
}

TEST(NewHourInvoker, AMissingFileIsLoggedAndRepairedWithTheNextBoundary) {
  ClockRig rig;
  TestSupport::CapturedLog log;
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 13, 0, 0));
  // The holder is built without a clock, so the repaired boundary comes from the time passed in:
  // 13:00 gives 18:00. That value is both written and returned.
  EXPECT_EQ(rig.newHourHolder->GetUpdateNewHour(MakeDateTime(2024, 3, 5, 13, 0, 0)),
            MakeDateTime(2024, 3, 5, 18, 0, 0));
  EXPECT_EQ(rig.NewHourText(), ClockRig::Line("2024-03-05 18:00:00"));
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot analyze UpdateNewHour.txt file."), 1);
}

// The ad allowance as a counter.
class CountingAdsDailyAmount : public GameLogic::AdsSystem::IAdsDailyAmountLocalTxtHolder {
 public:
  void SetReader(std::shared_ptr<GameLogic::AdsSystem::IAdsDailyAmountLocalTxtReader>) override {}
  void WriteDefaultData() override {}
  void WriteNewHourData() override { ++refills; }
  int GetCurrentRemainWatchAmount() override { return 0; }
  void DecreaseWatchAmount() override {}
  int refills = 0;
};

TEST(NewHourFacade, ANewPeriodRefillsTheAdAllowanceAndShowsTheAdButton) {
  ClockRig rig;
  // The runtime owns the view, so the presenter gets a shared pointer with an empty owner further
  // down, which points at the view without deleting it.
  auto* view = GameLogic::PetRoomSystem::FunctionUIViewTemplate()
                   .Instantiate(*rig.runtime)
                   .GetComponent<GameLogic::PetRoomSystem::FunctionUIView>();
  view->SetUp();
  // The button is hidden first, so finding it active at the end shows that the new period turned
  // it on.
  view->SetAdvertisingButtonActive(false);
  auto ads = std::make_shared<CountingAdsDailyAmount>();
  NewHourFacade facade(
      rig.newHourInvoker, ads,
      std::make_shared<GameLogic::PetRoomSystem::FunctionButtonPresenter>(
          std::make_shared<GameLogic::PetRoomSystem::FunctionButtonModel>(),
          std::shared_ptr<GameLogic::PetRoomSystem::IFunctionUIView>(std::shared_ptr<void>{}, view)));
  rig.SetServerTime(MakeDateTime(2024, 3, 5, 17, 59, 58));
  facade.WriteNewHourFileAfterCheck();
  EXPECT_EQ(rig.NewHourText(), ClockRig::Line("2024-03-05 18:00:00"));
  facade.SetUp();
  facade.ResetNewHourTimer();
  // The facade passes the frame on to the hour timer itself. Using Pass here would also update the
  // invoker directly and feed it the same two seconds twice.
  rig.clock->Advance(std::chrono::seconds(2));
  facade.OnUpdate(2.0f);
  EXPECT_EQ(ads->refills, 1);
  EXPECT_TRUE(rig.runtime->FindAny("FunctionUIView/advertisingButton_")->ActiveSelf());
  EXPECT_EQ(rig.NewHourText(), ClockRig::Line("2024-03-06 00:00:00"));
}

}  // namespace
