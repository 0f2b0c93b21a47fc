/*
 * Turns result codes into names and keeps sent events in memory. The tutorial calls and SendEvent
 * wrap their arguments as named parameters and go through the two-argument CustomEvent, so they
 * land in the same list as plain events, in call order.
 */
#include "engine/services/analytics.h"

namespace Engine {

const char* AnalyticsResultName(AnalyticsResult result) {
  switch (result) {
    case AnalyticsResult::Ok:
      return "Ok";
    case AnalyticsResult::NotInitialized:
      return "NotInitialized";
    case AnalyticsResult::AnalyticsDisabled:
      return "AnalyticsDisabled";
    case AnalyticsResult::TooManyItems:
      return "TooManyItems";
    case AnalyticsResult::SizeLimitReached:
      return "SizeLimitReached";
    case AnalyticsResult::TooManyRequests:
      return "TooManyRequests";
    case AnalyticsResult::InvalidData:
      return "InvalidData";
    case AnalyticsResult::UnsupportedPlatform:
      return "UnsupportedPlatform";
  }
  // Reached only by a value outside the enumerators.
  return "Unknown";
}

AnalyticsResult FakeAnalyticsService::CustomEvent(const std::string& name) {
  // The result in force now is stored with the event, so a later SetResult leaves earlier records
  // alone. Events answered with an error are recorded too.
  events_.push_back({name, {}, false, result_});
  return result_;
}

AnalyticsResult FakeAnalyticsService::CustomEvent(const std::string& name,
                                                  const AnalyticsParameters& parameters) {
  // The flag is true even for an empty list, which keeps this form distinct from the name-only
  // one.
  events_.push_back({name, parameters, true, result_});
  return result_;
}

AnalyticsResult FakeAnalyticsService::TutorialStart(const std::string& tutorialId) {
  return CustomEvent(kTutorialStartEvent, {{"tutorial_id", tutorialId}});
}

AnalyticsResult FakeAnalyticsService::TutorialComplete(const std::string& tutorialId) {
  return CustomEvent(kTutorialCompleteEvent, {{"tutorial_id", tutorialId}});
}

AnalyticsResult FakeAnalyticsService::SendEvent(const std::string& name, const AnalyticsValue& value,
                                                int version, const std::string& prefix) {
  return CustomEvent(name, {{"value", value}, {"version", version}, {"prefix", prefix}});
}

std::vector<AnalyticsEvent> FakeAnalyticsService::EventsNamed(const std::string& name) const {
  // Copies, so they stay usable after Clear.
  std::vector<AnalyticsEvent> found;
  for (const auto& e : events_) {
    if (e.name == name) found.push_back(e);
  }
  return found;
}

const AnalyticsValue* FindParameter(const AnalyticsParameters& parameters, const std::string& key) {
  for (const auto& [k, v] : parameters) {
    // The first match wins on duplicate keys. The pointer refers into the caller's list and lasts
    // only as long as that element.
    if (k == key) return &v;
  }
  return nullptr;
}

}  // namespace Engine
