#pragma once
// Placeholders for the login, loading and analytics services of the server connection: each records
// its calls until the real class replaces it here.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"

namespace GameNetwork {

#define CATGAME_SET_UP_ONLY_SERVICE(Name)                                                   \
  class Name : public GameFramework::RecordingService {                                     \
   public:                                                                                  \
    using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;                           \
    explicit Name(std::shared_ptr<GameFramework::CallRecorder> recorder)                    \
        : RecordingService(#Name, std::move(recorder)) {}                                   \
    void SetUp() { Record_("SetUp"); }                                                      \
  };

CATGAME_SET_UP_ONLY_SERVICE(SwitchAnalyticSenderFacade)
CATGAME_SET_UP_ONLY_SERVICE(SwitchSenderAnalyticFacade)
CATGAME_SET_UP_ONLY_SERVICE(LoginPresenter)

#undef CATGAME_SET_UP_ONLY_SERVICE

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

// Preloads the next scene with activation held back.
class LoadSceneHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LoadSceneHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LoadSceneHandler", std::move(recorder)) {}
  void LoadGameScene(const std::string& sceneName) { Record_(fmt::format("LoadGameScene({})", sceneName)); }
  void SwitchToLoadedScene() { Record_("SwitchToLoadedScene"); }
  void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  Engine::Subscription RegisterOnLoadedEvent(std::function<void()> action) {
    return onLoadedEvent_.Register(std::move(action));
  }

 private:
  Engine::SingleListener<> onLoadedEvent_;
};

}  // namespace GameNetwork
