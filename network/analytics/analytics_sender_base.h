#pragma once
// What every analytics sender holds: the engine's analytics service and console, or only the console.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/console.h"
#include "engine/services/analytics.h"

namespace GameNetwork {

// Sends through the service and writes "AnalyticsResult: " + the result's name to the console.
class AnalyticSenderBase {
 public:
  using Inject = Engine::DI::Deps<Engine::IAnalyticsService, Engine::Console>;
  AnalyticSenderBase(std::shared_ptr<Engine::IAnalyticsService> analytics,
                     std::shared_ptr<Engine::Console> console)
      : analytics_(std::move(analytics)), console_(std::move(console)) {}

 protected:
  void Send_(const std::string& name, const Engine::AnalyticsParameters& parameters) const;
  void SendNameOnly_(const std::string& name) const;
  // Sends and returns the result, for senders that write their own line.
  Engine::AnalyticsResult Custom_(const std::string& name,
                                  const Engine::AnalyticsParameters& parameters) const {
    return analytics_->CustomEvent(name, parameters);
  }
  Engine::AnalyticsResult CustomNameOnly_(const std::string& name) const {
    return analytics_->CustomEvent(name);
  }
  void Error_(const std::string& line) const { console_->LogError(line); }

 private:
  std::shared_ptr<Engine::IAnalyticsService> analytics_;
  std::shared_ptr<Engine::Console> console_;
};

// A log-only sender's console.
class AnalyticLocalSenderBase {
 public:
  using Inject = Engine::DI::Deps<Engine::Console>;
  explicit AnalyticLocalSenderBase(std::shared_ptr<Engine::Console> console) : console_(std::move(console)) {}

 protected:
  void Write_(const std::string& line) const { console_->Log(line); }
  void WriteError_(const std::string& line) const { console_->LogError(line); }

 private:
  std::shared_ptr<Engine::Console> console_;
};

}  // namespace GameNetwork
