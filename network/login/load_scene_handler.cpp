/*
 * Starts a scene load with activation held back, then polls it on each update and raises the
 * loaded event once per load.
 */
#include "network/login/load_scene_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "ui/widgets/loading_bar.h"

namespace GameNetwork {

void LoadSceneHandler::LoadGameScene(const std::string& sceneName) {
  asyncOperation_ = GetRuntime().GetSceneManager().LoadSceneAsync(sceneName);
  asyncOperation_->allowSceneActivation = false;
  loading_ = true;
}

void LoadSceneHandler::SwitchToLoadedScene() {
  if (asyncOperation_) asyncOperation_->allowSceneActivation = true;
}

void LoadSceneHandler::OnUpdate(float) {
  // loading_ is tested first: it is set after asyncOperation_ is stored, so the pointer is not
  // touched before a load has started.
  if (!loading_ || !asyncOperation_->isDone()) return;
  // Cleared before the event is raised, so a listener that starts another load from the callback
  // keeps its fresh flag.
  loading_ = false;
  onLoadedEvent_.Invoke();
}

Engine::ObjectTemplate LoadingBarWithSceneLoaderTemplate() {
  const Engine::ObjectTemplate bar = GameUI::LoadingBarTemplate();
  return Engine::ObjectTemplate(bar.Name(), [bar](Engine::GameObject& object) {
    bar.GetFactory()(object);
    object.AddComponent<LoadSceneHandler>();
  });
}

}  // namespace GameNetwork
