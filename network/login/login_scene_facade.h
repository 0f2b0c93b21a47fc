#pragma once
// The login scene's controller (a stand-in that records its calls until the login page lands).
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"

namespace GameNetwork {

// The login scene's controller; raises the enter-game event when the player logs in.
class LoginSceneFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LoginSceneFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LoginSceneFacade", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  Engine::Subscription RegisterOnPlayerClickLoginButtonEvent(std::function<void()> action) {
    return onPlayerClickLoginButton_.Register(std::move(action));
  }
  // What the login button does once the account holds a player id.
  void RaisePlayerClickLoginButton() { onPlayerClickLoginButton_.Invoke(); }

 private:
  Engine::SingleListener<> onPlayerClickLoginButton_;
};
ENGINE_DI_FACTORY_DECL(LoginSceneFacade)

}  // namespace GameNetwork
