#pragma once
// Shared pieces of the third-party login fakes: scripted outcomes and callbacks delivered in a later frame.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class LoginOutcome { Success, Cancel, Failure };

struct ScriptedLogin {
  LoginOutcome outcome = LoginOutcome::Success;
  std::string userId;  // for Success
  std::string error;   // for Failure
};

// Outcomes in the order tests script them; once used up every login succeeds as the default user.
class LoginScript {
 public:
  explicit LoginScript(std::string defaultUserId) : defaultUserId_(std::move(defaultUserId)) {}
  void Push(ScriptedLogin login) { queue_.push_back(std::move(login)); }
  ScriptedLogin Next();

 private:
  std::string defaultUserId_;
  std::deque<ScriptedLogin> queue_;
};

// Callbacks queued during one frame and run by the next Update, as a phone SDK answers asynchronously.
class PendingCallbacks {
 public:
  void Add(std::function<void()> callback) { pending_.push_back(std::move(callback)); }
  // Runs what was queued before this call; callbacks they queue wait for the next Update.
  void Run();
  bool Empty() const { return pending_.empty(); }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace Engine
