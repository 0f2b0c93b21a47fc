/*
 * Joins the login page to the scene loader: set-up subscribes to the facade's login button,
 * updates tick the loader, and a click switches scenes.
 */
#include "game/procedures/login_procedure.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "network/analytics/switch_sender_analytic_facade.h"
#include "network/login/load_scene_handler.h"
#include "network/login/login_scene_facade.h"
#include "ui/network/network_connection_presenter.h"

namespace GameFramework {

void LoginProcedure::LoadGameScene(const std::string& sceneName) {
  loadSceneHandler_->LoadGameScene(sceneName);
}

// Follows the loader's loaded event, not the player's click; RegisterOnEnteredGameSceneEvent
// covers the latter.
Engine::Subscription LoginProcedure::RegisterOnEnterGameEvent(std::function<void()> action) {
  return loadSceneHandler_->RegisterOnLoadedEvent(std::move(action));
}

void LoginProcedure::SetUpHook_() {
  loginSceneFacade_->SetUp();
  loginButtonSubscription_ =
      loginSceneFacade_->RegisterOnPlayerClickLoginButtonEvent([this] { EnterGameScene_(); });
  switchSenderAnalyticFacade_->SetUp();
}

void LoginProcedure::UpdateHook_(float deltaTime) {
  loadSceneHandler_->OnUpdate(deltaTime);
  networkConnectionPresenter_->OnUpdate(deltaTime);
}

// The switch is requested before the listener is told, so the hand-over action can count on that
// request having been made.
void LoginProcedure::EnterGameScene_() {
  loadSceneHandler_->SwitchToLoadedScene();
  onEnterGameScene_.Invoke();
}

ENGINE_DI_FACTORY(LoginProcedure)

}  // namespace GameFramework
