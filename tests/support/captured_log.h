#pragma once
// Routes the game log into memory for one test (fixed clock), back to the shipped no-sink set-up after.
#include <chrono>
#include <memory>

#include "engine/core/clock.h"
#include "framework/logging/game_logger.h"
#include "framework/logging/loggers.h"

namespace TestSupport {

class CapturedLog {
 public:
  CapturedLog() : sink_(std::make_shared<Logging::MemoryLogger>()) {
    Logging::GameLoggerSettings settings;
    settings.clock = std::make_shared<Engine::FakeClock>();
    settings.extraSinks.push_back(sink_);
    Logging::GameLogger::Configure(settings);
    Logging::GameLogger::Initialize();
  }
  ~CapturedLog() {
    Logging::GameLogger::Configure({});
    Logging::GameLogger::Initialize();
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  Logging::MemoryLogger& Sink() { return *sink_; }
  // Lines at the level holding the text.
  int Count(Logging::LogLevelEnum level, const std::string& text) const { return sink_->Count(level, text); }

 private:
  std::shared_ptr<Logging::MemoryLogger> sink_;
};

}  // namespace TestSupport
