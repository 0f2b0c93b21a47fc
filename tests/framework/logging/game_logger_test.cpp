/*
 * Drives the static GameLogger with a fixed clock and an in-memory sink and compares the exact
 * lines that come out. Log passes a message through the level filter, stamps it, and hands it to
 * the sinks chosen in the settings: memory, file or console. Configure stores the settings and
 * Initialize puts them to work, so the tests call them in that order. The remaining tests cover
 * the parts around it: timestamps, joining and splitting of text, the two other formatters and the
 * exception helper.
 */
#include "framework/logging/game_logger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "framework/exceptions.h"
#include "framework/logging/content_builder.h"
#include "framework/logging/exception_handler.h"
#include "framework/logging/log_formatters.h"
#include "framework/logging/loggers.h"

using namespace std::chrono;
using Logging::GameLogger;
using Logging::LogLevelEnum;

namespace {

// Builds a UTC moment in 2026; the year never shows in a stamp, which starts with the month.
system_clock::time_point At(int month, int day, hours h, minutes m, seconds s, milliseconds ms) {
  return sys_days{year{2026} / month / day} + h + m + s + ms;
}

// GameLogger's state is static and outlives a test. SetUp makes a new clock and sink, and TearDown
// goes back to default settings so that no sink or path leaks into the next test.
class GameLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An hour after noon, so that a stamp showing 15 instead of 03 would be noticed.
    clock_ = std::make_shared<Engine::FakeClock>(At(12, 18, 15h, 4min, 7s, 5ms));
    sink_ = std::make_shared<Logging::MemoryLogger>();
  }
  void TearDown() override {
    GameLogger::Configure({});
    GameLogger::Initialize();
  }
  // Adds the fake clock and the memory sink to whatever the test asks for. The settings come by
  // value, so the caller's copy stays as it was.
  void Start(Logging::GameLoggerSettings settings = {}) {
    settings.clock = clock_;
    settings.extraSinks.push_back(sink_);
    GameLogger::Configure(std::move(settings));
    GameLogger::Initialize();
  }
  std::shared_ptr<Engine::FakeClock> clock_;
  std::shared_ptr<Logging::MemoryLogger> sink_;
};

}  // namespace

TEST_F(GameLoggerTest, LineHasTwelveHourStampLevelAndUnchangedMessage) {
  Start();
  GameLogger::Log(LogLevelEnum::Warn, "a,b\nc");
  ASSERT_EQ(sink_->Lines().size(), 1u);
  // 15:04:07.005 prints as 03:04:07:005. The comma and the line break in the message are neither
  // quoted nor escaped.
  EXPECT_EQ(sink_->Lines()[0].text, "[12/18/03:04:07:005],[WARN],a,b\nc");
}

TEST(Timestamp, UsesTheTwelveHourClockAndLocalOffset) {
  // Hour 0 and hour 12 both print as 12, and no morning or afternoon mark is added. The offset is
  // applied before the date is taken: 23:30 on 31 December plus two hours gives 01:30 on 01/01.
  struct Case {
    system_clock::time_point utc;
    seconds offset;
    const char* expected;
  } cases[] = {
      {At(1, 2, 0h, 0min, 0s, 0ms), 0s, "01/02/12:00:00:000"},
      {At(1, 2, 12h, 30min, 59s, 999ms), 0s, "01/02/12:30:59:999"},
      {At(1, 2, 11h, 5min, 6s, 70ms), 0s, "01/02/11:05:06:070"},
      {At(12, 31, 23h, 30min, 0s, 0ms), 2h, "01/01/01:30:00:000"},
  };
  for (const auto& c : cases) {
    Logging::Timestamp stamp(std::make_shared<Engine::FakeClock>(c.utc, c.offset));
    EXPECT_EQ(stamp.GetTimeStamp(), c.expected);
  }
}

TEST_F(GameLoggerTest, EveryLevelHasItsCapitalName) {
  Start();
  const char* names[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
  // The cast ties the enum's values 0 to 5 to the order of the names above; reordering the levels
  // breaks this test.
  for (int i = 0; i <= 5; ++i) GameLogger::Log(static_cast<LogLevelEnum>(i), "m");
  ASSERT_EQ(sink_->Lines().size(), 6u);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(sink_->Lines()[i].text, std::string("[12/18/03:04:07:005],[") + names[i] + "],m");
  }
}

TEST_F(GameLoggerTest, LevelFilterPassesTheLevelAndAbove) {
  Start();
  GameLogger::SetLogLevel(LogLevelEnum::Warn);
  GameLogger::Log(LogLevelEnum::Info, "info");
  GameLogger::Log(LogLevelEnum::Warn, "warn");
  GameLogger::Log(LogLevelEnum::Fatal, "fatal");
  ASSERT_EQ(sink_->Lines().size(), 2u);
  EXPECT_EQ(sink_->Lines()[0].level, LogLevelEnum::Warn);
  EXPECT_EQ(sink_->Lines()[1].level, LogLevelEnum::Fatal);
}

TEST_F(GameLoggerTest, InactiveSinkWritesNothing) {
  Start();
  sink_->SetActive(false);
  GameLogger::Log(LogLevelEnum::Fatal, "x");
  EXPECT_TRUE(sink_->Lines().empty());
}

TEST_F(GameLoggerTest, ShippedSettingsAttachNoSinkAndWriteNoFile) {
  auto dir = std::filesystem::temp_directory_path() / "catgame_logger_none";
  std::filesystem::remove_all(dir);
  // Start isn't used here because it would attach the memory sink; these are the defaults with
  // nothing but a data path.
  Logging::GameLoggerSettings settings;
  settings.persistentDataPath = dir.string();
  GameLogger::Configure(settings);
  GameLogger::Initialize();
  GameLogger::Log(LogLevelEnum::Error, "dropped");
  EXPECT_FALSE(std::filesystem::exists(GameLogger::LogFilePath()));
}

TEST_F(GameLoggerTest, FileSinkAppendsLinesAfterOneByteOrderMark) {
  auto dir = std::filesystem::temp_directory_path() / "catgame_logger_file";
  std::filesystem::remove_all(dir);
  Logging::GameLoggerSettings settings;
  settings.attachFileSink = true;
  settings.persistentDataPath = dir.string();
  Start(settings);
  EXPECT_EQ(GameLogger::LogFilePath(), dir.string() + "/AccountData/GameLog.txt");
  GameLogger::Log(LogLevelEnum::Info, "one");
  // The stored settings are applied a second time. The file must be neither truncated nor given a
  // second byte order mark, and "two" must be written once, not once per Initialize.
  GameLogger::Initialize();  // a new scene: the file keeps growing
  GameLogger::Log(LogLevelEnum::Error, "two");
  // The file is read while the logger is still set up, so a line has to be on disk by the time Log
  // returns.
  std::ifstream in(GameLogger::LogFilePath(), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "\xEF\xBB\xBF[12/18/03:04:07:005],[INFO],one\n[12/18/03:04:07:005],[ERROR],two\n");
  std::filesystem::remove_all(dir);
}

// A folder where the log goes: logging goes on (the other sinks get every line), the failure is said once on
// the error stream, and once the file can be written again it takes the next lines.
TEST_F(GameLoggerTest, ALogFileThatCannotBeWrittenStopsNothing) {
  auto dir = std::filesystem::temp_directory_path() / "catgame_logger_blocked";
  std::filesystem::remove_all(dir);
  // The folder bears the log file's own name, so it can't be opened for writing, and the entry
  // inside it keeps a plain remove from clearing the way.
  std::filesystem::create_directories(dir / "AccountData/GameLog.txt/in-the-way");
  Logging::GameLoggerSettings settings;
  settings.attachFileSink = true;
  settings.persistentDataPath = dir.string();
  Start(settings);
  testing::internal::CaptureStderr();
  GameLogger::Log(LogLevelEnum::Info, "one");
  GameLogger::Log(LogLevelEnum::Error, "two");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(sink_->Contains("one") && sink_->Contains("two"));
  EXPECT_NE(said.find("GameLog.txt"), std::string::npos) << said;
  // First and last position being equal means the name occurs once, so two failed lines give one
  // complaint.
  EXPECT_EQ(said.find("GameLog.txt"), said.rfind("GameLog.txt")) << said;

  std::filesystem::remove_all(dir / "AccountData/GameLog.txt");
  GameLogger::Log(LogLevelEnum::Info, "three");
  std::ifstream in(GameLogger::LogFilePath(), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  // "one" and "two" are not made up for: the new file starts with the byte order mark and the
  // first line logged after the way was clear.
  EXPECT_EQ(content.str(), "\xEF\xBB\xBF[12/18/03:04:07:005],[INFO],three\n");
  std::filesystem::remove_all(dir);
}

TEST_F(GameLoggerTest, ConsoleSinkUsesTheMatchingSeverity) {
  auto console = std::make_shared<Engine::Console>();
  Logging::GameLoggerSettings settings;
  settings.attachConsoleSink = true;
  settings.console = console;
  Start(settings);
  // The console has fewer severities than the logger: Debug arrives as Info, Warn as Warning and
  // Fatal as Error. The original level survives in the text.
  GameLogger::Log(LogLevelEnum::Debug, "d");
  GameLogger::Log(LogLevelEnum::Warn, "w");
  GameLogger::Log(LogLevelEnum::Fatal, "f");
  ASSERT_EQ(console->Lines().size(), 3u);
  EXPECT_EQ(console->Lines()[0].level, Engine::ConsoleLevel::Info);
  EXPECT_EQ(console->Lines()[1].level, Engine::ConsoleLevel::Warning);
  EXPECT_EQ(console->Lines()[2].level, Engine::ConsoleLevel::Error);
  EXPECT_EQ(console->Lines()[2].text, "[12/18/03:04:07:005],[FATAL],f");
}

TEST(ContentBuilder, JoinsAndBreaks) {
  Logging::CsvContentBuilder csv;
  // An empty cell keeps its comma, so columns don't shift. An empty list has no line to give and
  // raises.
  EXPECT_EQ(csv.Format({"a", "", "b"}), "a,,b");
  EXPECT_EQ(csv.Format({"x"}), "x");
  EXPECT_THROW(csv.Format({}), GameFramework::ArgumentException);
  Logging::ContentBreaker breaker;
  breaker.SetBreakChar('_');
  // Empty pieces are kept between two break characters and after a trailing one, so "1__2_" gives
  // four.
  EXPECT_EQ(breaker.Break("1__2_"), (std::vector<std::string>{"1", "", "2", ""}));
  // A sign and a leading blank are accepted in a number; a piece that isn't a number raises
  // instead of being skipped.
  EXPECT_EQ(breaker.BreakToInt("3_-4_ 5"), (std::vector<int>{3, -4, 5}));
  EXPECT_THROW(breaker.BreakToInt("3_x"), GameFramework::FormatException);
}

TEST(DefaultLogMessageMessageLogMessageFormatter, JoinsWithBlanksAndPadsTheLevel) {
  Logging::DefaultLogMessageMessageLogMessageFormatter formatter(
      std::make_shared<Engine::FakeClock>(At(12, 18, 15h, 4min, 7s, 5ms)));
  // The blank after [WARN] is doubled because the level is padded to the width of [ERROR], which
  // lines the messages up.
  EXPECT_EQ(formatter.FormatMessage(LogLevelEnum::Warn, "a, b"), "[12/18/03:04:07:005] [WARN]  a, b");
  EXPECT_EQ(formatter.FormatMessage(LogLevelEnum::Error, "m"), "[12/18/03:04:07:005] [ERROR] m");
  EXPECT_EQ(formatter.FormatMessage(LogLevelEnum::Info, "m"), "[12/18/03:04:07:005] [INFO]  m");
}

TEST(ColorCodeFormatter, WrapsTheMessageInItsLevelsColour) {
  Logging::ColorCodeFormatter formatter;
  // In "\x1b[90mm" the first m ends the colour sequence and the second is the message; "\x1b[0m"
  // then resets the colour. Trace and Debug share one colour.
  struct Case {
    LogLevelEnum level;
    const char* expected;
  } cases[] = {
      {LogLevelEnum::Trace, "\x1b[90mm\x1b[0m"}, {LogLevelEnum::Debug, "\x1b[90mm\x1b[0m"},
      {LogLevelEnum::Info, "\x1b[37mm\x1b[0m"},  {LogLevelEnum::Warn, "\x1b[33mm\x1b[0m"},
      {LogLevelEnum::Error, "\x1b[31mm\x1b[0m"}, {LogLevelEnum::Fatal, "\x1b[35mm\x1b[0m"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatter.FormatMessage(c.level, "m"), c.expected);
}

TEST_F(GameLoggerTest, ThrowArgumentExceptionLogsTypeCodeAndTextThenRaisesTheSameType) {
  Start();
  try {
    // The helper must raise the type it was given. If it were cut down to a base class, the catch
    // below would miss it and the test would fail.
    Logging::ExceptionHandler::ThrowArgumentException(GameFramework::FileNotFoundException("no file"),
                                                      Logging::ErrorType::IOError, 7);
    FAIL() << "nothing was raised";
  } catch (const GameFramework::FileNotFoundException& e) {
    EXPECT_STREQ(e.what(), "no file");
  }
  ASSERT_EQ(sink_->Lines().size(), 1u);
  EXPECT_EQ(sink_->Lines()[0].level, LogLevelEnum::Error);
  // The prefix is the error type in two digits and the code in three, so 7 becomes 007. The type
  // name appears only in the log; what() stays "no file".
  EXPECT_EQ(sink_->Lines()[0].text,
            "[12/18/03:04:07:005],[ERROR],03-007 | System.IO.FileNotFoundException: no file");
  // LogText only builds the text. A three-digit code needs no padding.
  EXPECT_EQ(Logging::ExceptionHandler::LogText("t", Logging::ErrorType::GameLogicError, 123), "04-123 | t");
}
