#include "framework/logging/loggers.h"

#include <cstdio>

#include "engine/core/console.h"
#include "framework/exceptions.h"
#include "framework/logging/log_formatters.h"

namespace Logging {

void Logger::Log(LogLevelEnum level, const std::string& message) {
  if (!isActive_ || logLevel_ > level) return;
  // A sink without a formatter writes the bare message rather than failing.
  std::string text = logMessageFormatter_ ? logMessageFormatter_->FormatMessage(level, message) : message;
  LogMessageImp_(level, text);
}

void ConsoleLogger::LogMessageImp_(LogLevelEnum level, const std::string& text) {
  if (!console_) return;
  if (level >= LogLevelEnum::Error) {
    console_->LogError(text);
  } else if (level == LogLevelEnum::Warn) {
    console_->LogWarning(text);
  } else {
    console_->Log(text);
  }
}

FileLogger::FileLogger() = default;

void FileLogger::SetFilePath(const std::string& path) { localDataSaver_.SetFilePath(path); }

void FileLogger::LogMessageImp_(LogLevelEnum, const std::string& text) {
  try {
    localDataSaver_.AppendLine(text);
    failing_ = false;
  } catch (const GameFramework::IOException& failure) {
    // A log that cannot be written must not stop the game. Logging it would come back here, so it is said
    // once on the error stream, and again only after the file has been written in between.
    if (!failing_) std::fprintf(stderr, "%s\n", failure.what());
    failing_ = true;
  }
}

bool MemoryLogger::Contains(const std::string& text) const {
  for (const auto& line : lines_) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

int MemoryLogger::Count(LogLevelEnum level, const std::string& text) const {
  int count = 0;
  for (const auto& line : lines_) {
    if (line.level == level && line.text.find(text) != std::string::npos) ++count;
  }
  return count;
}

void MemoryLogger::LogMessageImp_(LogLevelEnum level, const std::string& text) {
  lines_.push_back({level, text});
}

void LoggerHandler::AddLogger(std::shared_ptr<Logger> logger) {
  logger->SetLogLevel(globalLogLevelEnum_);
  loggers_.push_back(std::move(logger));
}

void LoggerHandler::SetGlobalLevelEnum(LogLevelEnum level) {
  globalLogLevelEnum_ = level;
  for (auto& logger : loggers_) logger->SetLogLevel(level);
}

void LoggerHandler::SetMessageFormatter(std::shared_ptr<ILogMessageFormatter> formatter) {
  for (auto& logger : loggers_) logger->SetMessageFormatter(formatter);
}

void LoggerHandler::Log(LogLevelEnum level, const std::string& message) {
  for (auto& logger : loggers_) logger->Log(level, message);
}

}  // namespace Logging
