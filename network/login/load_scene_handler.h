#pragma once
// Preloads the next scene (a stand-in that records its calls until the scene loader lands).
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"

namespace GameNetwork {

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
ENGINE_DI_FACTORY_DECL(LoadSceneHandler)

}  // namespace GameNetwork
