#pragma once
// The login scene's root procedure: sets up the login page, drives the scene preload, hands over.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/procedures/loop_base.h"

namespace GameNetwork {
class ILoginSceneFacade;
class ILoadSceneHandler;
class SwitchSenderAnalyticFacade;
}  // namespace GameNetwork
namespace GameUI {
class NetworkConnectionPresenter;
}

namespace GameFramework {

class LoginProcedure : public LoopBase {
 public:
  using Inject =
      Engine::DI::Deps<GameNetwork::ILoginSceneFacade, GameNetwork::ILoadSceneHandler,
                       GameUI::NetworkConnectionPresenter, GameNetwork::SwitchSenderAnalyticFacade>;
  LoginProcedure(std::shared_ptr<GameNetwork::ILoginSceneFacade> loginSceneFacade,
                 std::shared_ptr<GameNetwork::ILoadSceneHandler> loadSceneHandler,
                 std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter,
                 std::shared_ptr<GameNetwork::SwitchSenderAnalyticFacade> switchSenderAnalyticFacade)
      : loginSceneFacade_(std::move(loginSceneFacade)),
        loadSceneHandler_(std::move(loadSceneHandler)),
        networkConnectionPresenter_(std::move(networkConnectionPresenter)),
        switchSenderAnalyticFacade_(std::move(switchSenderAnalyticFacade)) {}

  // Starts the background load of the scene with activation held back.
  void LoadGameScene(const std::string& sceneName);
  // The action run after the player entered the game (the login root's hand-over).
  Engine::Subscription RegisterOnEnteredGameSceneEvent(std::function<void()> action) {
    return onEnterGameScene_.Register(std::move(action));
  }
  // Becomes the scene loader's loaded event.
  Engine::Subscription RegisterOnEnterGameEvent(std::function<void()> action);

 protected:
  void SetUpHook_() override;
  void UpdateHook_(float deltaTime) override;

 private:
  void EnterGameScene_();

  std::shared_ptr<GameNetwork::ILoginSceneFacade> loginSceneFacade_;
  std::shared_ptr<GameNetwork::ILoadSceneHandler> loadSceneHandler_;
  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter_;
  std::shared_ptr<GameNetwork::SwitchSenderAnalyticFacade> switchSenderAnalyticFacade_;
  Engine::SingleListener<> onEnterGameScene_;
  // The facade may outlive this procedure when the container releases it.
  Engine::Subscription loginButtonSubscription_;
};
ENGINE_DI_FACTORY_DECL(LoginProcedure)

}  // namespace GameFramework
