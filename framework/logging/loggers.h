#pragma once
// Log sinks and the handler that feeds them.
#include <memory>
#include <string>
#include <vector>

#include "framework/localdata/local_data_saver.h"
#include "framework/logging/log_level.h"

namespace Logging {
class ILogMessageFormatter;
}  // namespace Logging

namespace Engine {
class Console;
}

namespace Logging {

// A sink: filters by level, formats, writes one line.
class Logger {
 public:
  virtual ~Logger() = default;
  // Writes when active and the sink's level is at most the message's level.
  void Log(LogLevelEnum level, const std::string& message);
  void SetLogLevel(LogLevelEnum level) { logLevel_ = level; }
  void SetActive(bool active) { isActive_ = active; }
  void SetMessageFormatter(std::shared_ptr<ILogMessageFormatter> formatter) {
    logMessageFormatter_ = std::move(formatter);
  }

 protected:
  virtual void LogMessageImp_(LogLevelEnum level, const std::string& text) = 0;

 private:
  LogLevelEnum logLevel_ = LogLevelEnum::Trace;
  std::shared_ptr<ILogMessageFormatter> logMessageFormatter_;
  bool isActive_ = true;
};

// Writes to the engine's console: Warn as a warning, Error and Fatal as errors.
class ConsoleLogger : public Logger {
 public:
  explicit ConsoleLogger(std::shared_ptr<Engine::Console> console) : console_(std::move(console)) {}

 protected:
  void LogMessageImp_(LogLevelEnum level, const std::string& text) override;

 private:
  std::shared_ptr<Engine::Console> console_;
};

// Appends each line to the log file; the file grows across runs.
class FileLogger : public Logger {
 public:
  FileLogger();
  void SetFilePath(const std::string& path);

 protected:
  void LogMessageImp_(LogLevelEnum level, const std::string& text) override;

 private:
  GameFramework::LocalDataSaver localDataSaver_;
  bool failing_ = false;  // the last line could not be written
};

// Keeps the lines in memory (tests and developer tools).
class MemoryLogger : public Logger {
 public:
  struct Line {
    LogLevelEnum level;
    std::string text;
  };
  const std::vector<Line>& Lines() const { return lines_; }
  // True when some line holds the text.
  bool Contains(const std::string& text) const;
  // Number of lines at the level holding the text.
  int Count(LogLevelEnum level, const std::string& text) const;
  void Clear() { lines_.clear(); }

 protected:
  void LogMessageImp_(LogLevelEnum level, const std::string& text) override;

 private:
  std::vector<Line> lines_;
};

class LoggerHandler {
 public:
  // Gives the sink the global level, then appends it.
  void AddLogger(std::shared_ptr<Logger> logger);
  void SetGlobalLevelEnum(LogLevelEnum level);
  void SetMessageFormatter(std::shared_ptr<ILogMessageFormatter> formatter);
  // Every sink in order.
  void Log(LogLevelEnum level, const std::string& message);

 private:
  LogLevelEnum globalLogLevelEnum_ = LogLevelEnum::Trace;
  std::vector<std::shared_ptr<Logger>> loggers_;
};

}  // namespace Logging
