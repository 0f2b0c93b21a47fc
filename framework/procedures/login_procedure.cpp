#include "framework/procedures/login_procedure.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "network/pending_services.h"
#include "ui/network/network_connection_presenter.h"

namespace GameFramework {

LoginProcedure::LoginProcedure(std::shared_ptr<GameNetwork::LoginSceneFacade> loginSceneFacade,
                               std::shared_ptr<GameNetwork::LoadSceneHandler> loadSceneHandler,
                               std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter,
                               std::shared_ptr<GameNetwork::SwitchSenderAnalyticFacade> switchSenderAnalyticFacade)
    : loginSceneFacade_(std::move(loginSceneFacade)),
      loadSceneHandler_(std::move(loadSceneHandler)),
      networkConnectionPresenter_(std::move(networkConnectionPresenter)),
      switchSenderAnalyticFacade_(std::move(switchSenderAnalyticFacade)) {}

// The facade may outlive this procedure when the container releases it; drop the handler that points here.
LoginProcedure::~LoginProcedure() {
  if (handlerRegistered_) loginSceneFacade_->RegisterOnPlayerClickLoginButtonEvent([] {});
}

void LoginProcedure::LoadGameScene(const std::string& sceneName) { loadSceneHandler_->LoadGameScene(sceneName); }

void LoginProcedure::RegisterOnEnterGameEvent(std::function<void()> action) {
  loadSceneHandler_->RegisterOnLoadedEvent(std::move(action));
}

void LoginProcedure::SetUpHook_() {
  loginSceneFacade_->SetUp();
  loginSceneFacade_->RegisterOnPlayerClickLoginButtonEvent([this] { EnterGameScene_(); });
  handlerRegistered_ = true;
  switchSenderAnalyticFacade_->SetUp();
}

void LoginProcedure::UpdateHook_(float deltaTime) {
  loadSceneHandler_->OnUpdate(deltaTime);
  networkConnectionPresenter_->OnUpdate(deltaTime);
}

void LoginProcedure::EnterGameScene_() {
  loadSceneHandler_->SwitchToLoadedScene();
  if (onEnterGameScene_) onEnterGameScene_();
}

ENGINE_DI_FACTORY(LoginProcedure)

}  // namespace GameFramework
