#pragma once
// Preloads the next scene with its activation held back until the player enters the game.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class AsyncOperation;
}

namespace GameNetwork {

class ILoadSceneHandler {
 public:
  virtual ~ILoadSceneHandler() = default;
  // Starts the background load in single mode, activation held back.
  virtual void LoadGameScene(const std::string& sceneName) = 0;
  // Lets the started load activate; nothing before a load started.
  virtual void SwitchToLoadedScene() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  // Raised once, when the load reports done.
  virtual Engine::Subscription RegisterOnLoadedEvent(std::function<void()> action) = 0;
};

// A component of the loading bar's object.
class LoadSceneHandler : public GameUI::ObjectView, public ILoadSceneHandler {
 public:
  void LoadGameScene(const std::string& sceneName) override;
  void SwitchToLoadedScene() override;
  void OnUpdate(float deltaTime) override;
  Engine::Subscription RegisterOnLoadedEvent(std::function<void()> action) override {
    return onLoadedEvent_.Register(std::move(action));
  }

 private:
  Engine::SingleListener<> onLoadedEvent_;
  std::shared_ptr<Engine::AsyncOperation> asyncOperation_;
  bool loading_ = false;
};

// The loading bar's template with the scene loader on it.
Engine::ObjectTemplate LoadingBarWithSceneLoaderTemplate();

}  // namespace GameNetwork
