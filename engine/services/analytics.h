#pragma once
// The analytics service: custom events with named parameters. Headless it is a fake that records what was
// sent.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// The service's answer to a send; the game writes it by name.
enum class AnalyticsResult {
  Ok,
  NotInitialized,
  AnalyticsDisabled,
  TooManyItems,
  SizeLimitReached,
  TooManyRequests,
  InvalidData,
  UnsupportedPlatform
};
// "Ok", "NotInitialized", ... as the service names them.
const char* AnalyticsResultName(AnalyticsResult result);

using AnalyticsValue = std::variant<std::string, int, float, bool>;
// Parameters in the order the caller gave them.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  // Sends an event without parameters.
  virtual AnalyticsResult CustomEvent(const std::string& name) = 0;
  // Sends an event with its parameters.
  virtual AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  // The platform's standard tutorial events, each with the tutorial's id and no extra data.
  virtual AnalyticsResult TutorialStart(const std::string& tutorialId) = 0;
  virtual AnalyticsResult TutorialComplete(const std::string& tutorialId) = 0;
  // A named value with the event's version and name prefix.
  virtual AnalyticsResult SendEvent(const std::string& name, const AnalyticsValue& value, int version,
                                    const std::string& prefix) = 0;
};

// How the fake lists the standard tutorial events: by these names, with the id as "tutorial_id".
inline constexpr const char* kTutorialStartEvent = "tutorial_start";
inline constexpr const char* kTutorialCompleteEvent = "tutorial_complete";

struct AnalyticsEvent {
  std::string name;
  AnalyticsParameters parameters;
  bool hasParameters;  // false for the name-only form
  AnalyticsResult result;
};

// Records every event; answers Ok unless a test scripts another result.
class FakeAnalyticsService final : public IAnalyticsService {
 public:
  AnalyticsResult CustomEvent(const std::string& name) override;
  AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  AnalyticsResult TutorialStart(const std::string& tutorialId) override;
  AnalyticsResult TutorialComplete(const std::string& tutorialId) override;
  // Listed with the parameters "value", "version" and "prefix".
  AnalyticsResult SendEvent(const std::string& name, const AnalyticsValue& value, int version,
                            const std::string& prefix) override;

  // The answer for every later send.
  void SetResult(AnalyticsResult result) { result_ = result; }
  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  // The events of one name, oldest first.
  std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;
  void Clear() { events_.clear(); }

 private:
  AnalyticsResult result_ = AnalyticsResult::Ok;
  std::vector<AnalyticsEvent> events_;
};

// The parameter of that key, or nullptr.
const AnalyticsValue* FindParameter(const AnalyticsParameters& parameters, const std::string& key);

}  // namespace Engine
