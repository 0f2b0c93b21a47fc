#pragma once
// Turning a message into one log line.
#include <memory>
#include <string>

#include "framework/logging/content_builder.h"
#include "framework/logging/log_level.h"

namespace Engine {
class IDeviceClock;
}

namespace Logging {

class ILogMessageFormatter {
 public:
  virtual ~ILogMessageFormatter() = default;
  // The whole line for one message at one level.
  virtual std::string FormatMessage(LogLevelEnum level, const std::string& message) = 0;
};

// Local time of the device as "MM/dd/hh:mm:ss:fff" (12-hour clock, no AM/PM mark).
class Timestamp {
 public:
  explicit Timestamp(std::shared_ptr<const Engine::IDeviceClock> clock) : clock_(std::move(clock)) {}
  std::string GetTimeStamp() const;

 private:
  std::shared_ptr<const Engine::IDeviceClock> clock_;
};

// The level's name in capitals; padded, "[NAME]" followed by blanks up to the longest such text.
class LogLevelFormatter {
 public:
  std::string Format(LogLevelEnum level) const;
  std::string FormatPadded(LogLevelEnum level) const;

 private:
  int _maxLogLevelLength = 7;
};

// "[time],[LEVEL],message": the line format of every sink.
class CsvLogMessageMessageFormatter : public ILogMessageFormatter {
 public:
  explicit CsvLogMessageMessageFormatter(std::shared_ptr<const Engine::IDeviceClock> clock)
      : timestamp_(std::move(clock)) {}
  std::string FormatMessage(LogLevelEnum level, const std::string& message) override;

 private:
  Timestamp timestamp_;
  LogLevelFormatter logLevelFormatter_;
  CsvContentBuilder csvContentBuilder_;
};

// "[time] [LEVEL]  message": the blank-separated line, levels padded to one width. Selected by no sink
// set-up; a maintainer reading a console may prefer it.
class DefaultLogMessageMessageLogMessageFormatter : public ILogMessageFormatter {
 public:
  explicit DefaultLogMessageMessageLogMessageFormatter(std::shared_ptr<const Engine::IDeviceClock> clock)
      : timestamp_(std::move(clock)) {}
  std::string FormatMessage(LogLevelEnum level, const std::string& message) override;

 private:
  Timestamp timestamp_;
  LogLevelFormatter logLevelFormatter_;
  SpaceContentBuilder spaceContentBuilder_;
};

// The message alone, wrapped in the terminal colour of its level (grey, white, yellow, red, magenta).
class ColorCodeFormatter : public ILogMessageFormatter {
 public:
  std::string FormatMessage(LogLevelEnum level, const std::string& message) override;
};

}  // namespace Logging
