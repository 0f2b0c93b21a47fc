/*
 * Counts armed names down by the owner's frame time and calls the registered action of each one
 * whose seconds have run out.
 */
#include "engine/core/named_invoker.h"

#include <algorithm>

namespace Engine {

void NamedInvoker::Invoke(const std::string& name, float seconds) {
  if (actions_.count(name) == 0) return;
  pending_.push_back({name, seconds});
}

bool NamedInvoker::IsInvoking(const std::string& name) const {
  return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.name == name; });
}

void NamedInvoker::CancelInvoke(const std::string& name) {
  std::erase_if(pending_, [&](const Pending& p) { return p.name == name; });
}

void NamedInvoker::OnUpdate(float deltaTime) {
  // Names are copied because their entries are erased before the actions run; a name due twice is
  // listed twice, so its action runs twice.
  std::vector<std::string> due;
  for (auto& p : pending_) {
    p.remaining -= deltaTime;
    if (p.remaining <= 0) due.push_back(p.name);
  }
  std::erase_if(pending_, [](const Pending& p) { return p.remaining <= 0; });
  // Called after the list is settled: an action may invoke again.
  for (const auto& name : due) actions_.at(name)();
}

}  // namespace Engine
