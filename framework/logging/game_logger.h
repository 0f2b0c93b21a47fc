#pragma once
// The game log's one static entry: GameLogger::Log(level, message).
#include <memory>
#include <string>
#include <vector>

#include "framework/logging/log_level.h"

namespace Engine {
class Console;
class IDeviceClock;
}  // namespace Engine

namespace Logging {

class Logger;
class LoggerHandler;
class ConsoleLogger;
class FileLogger;

// Which sinks Initialize attaches. The shipped default attaches none; the runner can turn on the
// file sink (a maintainer needs the log), tests add a memory sink.
struct GameLoggerSettings {
  bool attachFileSink = false;
  bool attachConsoleSink = false;
  // The log file is this folder + "/AccountData/GameLog.txt".
  std::string persistentDataPath;
  // Needed by the console sink.
  std::shared_ptr<Engine::Console> console;
  // Time stamps; the machine's clock when empty.
  std::shared_ptr<const Engine::IDeviceClock> clock;
  // Attached after the built-in sinks, in order.
  std::vector<std::shared_ptr<Logger>> extraSinks;
};

class GameLogger {
 public:
  // Settings for every later Initialize (each scene calls Initialize at set-up).
  static void Configure(GameLoggerSettings settings);
  // A new handler with the configured sinks and the line formatter; earlier sinks are dropped.
  static void Initialize();
  // Hands the message to every sink; does nothing before Initialize.
  static void Log(LogLevelEnum level, const std::string& message);
  static void SetLogLevel(LogLevelEnum level);
  // persistent-data folder + "/AccountData/GameLog.txt".
  static std::string LogFilePath();

 private:
  static void CreateLoggers_();
  static void CreateConsoleLogger_();
  static void CreateFileLogger_();
  static void SetLogFormatters_();
};

}  // namespace Logging
