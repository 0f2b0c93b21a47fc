/*
 * Routes static log calls to a handler held in one process-wide state. Configure stores the
 * settings, and Initialize builds a fresh handler from them, so new settings reach the sinks at
 * the next Initialize.
 */
#include "framework/logging/game_logger.h"

#include "engine/core/clock.h"
#include "framework/logging/log_formatters.h"
#include "framework/logging/loggers.h"

namespace Logging {

namespace {

// The game's few static logger fields, kept together.
struct LoggerState {
  GameLoggerSettings settings;
  std::shared_ptr<LoggerHandler> loggerHandler;
  std::shared_ptr<ConsoleLogger> consoleLogger;
  std::shared_ptr<FileLogger> fileLogger;
};

// A function-local static is built at first use, so logging from another file's static
// initialisation still finds a constructed state.
LoggerState& State() {
  static LoggerState state;
  return state;
}

}  // namespace

void GameLogger::Configure(GameLoggerSettings settings) { State().settings = std::move(settings); }

void GameLogger::Initialize() {
  // The order matters: sinks are added to the handler, so it must exist first, and the formatter
  // comes last because the handler passes it just to the sinks it already holds. The new handler
  // starts at Trace, so a level set earlier has to be set again.
  State().loggerHandler = std::make_shared<LoggerHandler>();
  CreateLoggers_();
  SetLogFormatters_();
}

void GameLogger::Log(LogLevelEnum level, const std::string& message) {
  if (auto& handler = State().loggerHandler) handler->Log(level, message);
}

void GameLogger::SetLogLevel(LogLevelEnum level) {
  if (auto& handler = State().loggerHandler) handler->SetGlobalLevelEnum(level);
}

std::string GameLogger::LogFilePath() {
  return State().settings.persistentDataPath + "/AccountData/GameLog.txt";
}

void GameLogger::CreateLoggers_() {
  auto& state = State();
  if (state.settings.attachConsoleSink) CreateConsoleLogger_();
  if (state.settings.attachFileSink) CreateFileLogger_();
  // These sinks are shared with the settings and attached again at each Initialize, so a memory
  // sink keeps its earlier lines.
  for (auto& sink : state.settings.extraSinks) state.loggerHandler->AddLogger(sink);
}

void GameLogger::CreateConsoleLogger_() {
  auto& state = State();
  state.consoleLogger = std::make_shared<ConsoleLogger>(state.settings.console);
  state.loggerHandler->AddLogger(state.consoleLogger);
}

void GameLogger::CreateFileLogger_() {
  auto& state = State();
  state.fileLogger = std::make_shared<FileLogger>();
  state.fileLogger->SetFilePath(LogFilePath());
  state.loggerHandler->AddLogger(state.fileLogger);
}

void GameLogger::SetLogFormatters_() {
  auto& state = State();
  std::shared_ptr<const Engine::IDeviceClock> clock = state.settings.clock;
  // The fallback stays local and is not written back, so the settings still show that no clock was
  // configured.
  if (!clock) clock = std::make_shared<Engine::SystemClock>();
  state.loggerHandler->SetMessageFormatter(std::make_shared<CsvLogMessageMessageFormatter>(clock));
}

}  // namespace Logging
