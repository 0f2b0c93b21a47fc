/*
 * Hands out scripted logins in order and runs queued callbacks in batches.
 */
#include "engine/services/login_script.h"

namespace Engine {

ScriptedLogin LoginScript::Next() {
  if (queue_.empty()) return {LoginOutcome::Success, defaultUserId_, {}};
  ScriptedLogin next = std::move(queue_.front());
  queue_.pop_front();
  if (next.outcome == LoginOutcome::Success && next.userId.empty()) next.userId = defaultUserId_;
  return next;
}

void PendingCallbacks::Run() {
  // Taking the list out first keeps the loop valid when a callback calls Add.
  auto now = std::move(pending_);
  pending_.clear();
  for (auto& callback : now) callback();
}

}  // namespace Engine
