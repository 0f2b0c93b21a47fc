#pragma once
// Placeholders for the login, loading and analytics services of the server connection: each records
// its calls until the real class replaces it here.
#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/container/deps.h"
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

ENGINE_DI_FACTORY_DECL(SwitchAnalyticSenderFacade)
ENGINE_DI_FACTORY_DECL(SwitchSenderAnalyticFacade)
ENGINE_DI_FACTORY_DECL(LoginPresenter)

// The login scene's controller; raises the enter-game event when the player logs in.
class LoginSceneFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LoginSceneFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LoginSceneFacade", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  void RegisterOnPlayerClickLoginButtonEvent(std::function<void()> action) {
    onPlayerClickLoginButton_ = std::move(action);
  }
  // What the login button does once the account holds a player id.
  void RaisePlayerClickLoginButton() { onPlayerClickLoginButton_(); }

 private:
  std::function<void()> onPlayerClickLoginButton_ = [] {};
};
ENGINE_DI_FACTORY_DECL(LoginSceneFacade)

// Preloads the next scene with activation held back.
class LoadSceneHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LoadSceneHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LoadSceneHandler", std::move(recorder)) {}
  void LoadGameScene(const std::string& sceneName) { Record_(fmt::format("LoadGameScene({})", sceneName)); }
  void SwitchToLoadedScene() { Record_("SwitchToLoadedScene"); }
  void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  void RegisterOnLoadedEvent(std::function<void()> action) { onLoadedEvent_ = std::move(action); }

 private:
  std::function<void()> onLoadedEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(LoadSceneHandler)

}  // namespace GameNetwork
