/*
 * Builds log lines from a level, a message and the device clock. The CSV and blank-separated
 * formatters combine a time stamp, a bracketed level and the message through the content builders,
 * while the colour formatter wraps just the message in terminal codes.
 */
#include "framework/logging/log_formatters.h"

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace Logging {

const char* LogLevelName(LogLevelEnum level) {
  switch (level) {
    case LogLevelEnum::Trace:
      return "TRACE";
    case LogLevelEnum::Debug:
      return "DEBUG";
    case LogLevelEnum::Info:
      return "INFO";
    case LogLevelEnum::Warn:
      return "WARN";
    case LogLevelEnum::Error:
      return "ERROR";
    case LogLevelEnum::Fatal:
      return "FATAL";
  }
  // Reached by a value cast from outside the enum.
  return "UNKNOWN";
}

std::string Timestamp::GetTimeStamp() const {
  using namespace std::chrono;
  // Adding the offset first makes the calendar split below give the local date and hour.
  auto local = clock_->Now() + clock_->UtcOffset();
  // floor rounds down even before 1970, so the time since midnight is never negative.
  auto days = floor<std::chrono::days>(local);
  year_month_day date{days};
  auto sinceMidnight = duration_cast<milliseconds>(local - days);
  long long ms = sinceMidnight.count();
  int hour = static_cast<int>(ms / 3600000);
  // Hours 0 and 12 both show as 12. 9 March, 15:04:05.007 gives "03/09/03:04:05:007".
  int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return fmt::format("{:02}/{:02}/{:02}:{:02}:{:02}:{:03}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), hour12, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
}

std::string LogLevelFormatter::Format(LogLevelEnum level) const { return LogLevelName(level); }

std::string LogLevelFormatter::FormatPadded(LogLevelEnum level) const {
  std::string text = std::string("[") + LogLevelName(level) + "]";
  // "[TRACE]" fills the 7 characters and "[INFO]" gets one blank; a longer text such as
  // "[UNKNOWN]" is left uncut.
  if (static_cast<int>(text.size()) < _maxLogLevelLength) text.resize(_maxLogLevelLength, ' ');
  return text;
}

std::string CsvLogMessageMessageFormatter::FormatMessage(LogLevelEnum level, const std::string& message) {
  return csvContentBuilder_.Format(
      {"[" + timestamp_.GetTimeStamp() + "]", "[" + logLevelFormatter_.Format(level) + "]", message});
}

}  // namespace Logging

namespace Logging {

std::string DefaultLogMessageMessageLogMessageFormatter::FormatMessage(LogLevelEnum level,
                                                                       const std::string& message) {
  return spaceContentBuilder_.Format(
      {"[" + timestamp_.GetTimeStamp() + "]", logLevelFormatter_.FormatPadded(level), message});
}

std::string ColorCodeFormatter::FormatMessage(LogLevelEnum level, const std::string& message) {
  const char* code = "37";
  switch (level) {
    case LogLevelEnum::Trace:
    case LogLevelEnum::Debug:
      code = "90";
      break;
    case LogLevelEnum::Info:
      code = "37";
      break;
    case LogLevelEnum::Warn:
      code = "33";
      break;
    case LogLevelEnum::Error:
      code = "31";
      break;
    case LogLevelEnum::Fatal:
      code = "35";
      break;
  }
  // The closing code resets the terminal, so the colour does not run into later output.
  return std::string("\x1b[") + code + "m" + message + "\x1b[0m";
}

}  // namespace Logging
