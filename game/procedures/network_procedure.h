/*
 * Declares the main scene's link between the main loop and the network services. Three of its four
 * members matter at set-up and the fourth, the connection presenter, matters on updates.
 * MainGameLoop calls both hooks' public counterparts, sixth in each of its orders.
 */
#pragma once
// The main scene's server-connection procedure: prepares the loading sequence, ticks the connection panel.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/loop_base.h"

namespace GameNetwork {
class ILoginPresenter;
class PersistentDataCommandBuilder;
}  // namespace GameNetwork
namespace GameUI {
class NetworkConnectionPresenter;
class NetworkConnectionSetter;
}  // namespace GameUI

namespace GameFramework {

class NetworkProcedure : public LoopBase {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::ILoginPresenter, GameNetwork::PersistentDataCommandBuilder,
                                  GameUI::NetworkConnectionPresenter, GameUI::NetworkConnectionSetter>;
  // Takes its services in the order of the Inject list; keep the two lists in step.
  NetworkProcedure(std::shared_ptr<GameNetwork::ILoginPresenter> loginPresenter,
                   std::shared_ptr<GameNetwork::PersistentDataCommandBuilder> persistentDataCommandBuilder,
                   std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter,
                   std::shared_ptr<GameUI::NetworkConnectionSetter> networkConnectionSetter)
      : loginPresenter_(std::move(loginPresenter)),
        persistentDataCommandBuilder_(std::move(persistentDataCommandBuilder)),
        networkConnectionPresenter_(std::move(networkConnectionPresenter)),
        networkConnectionSetter_(std::move(networkConnectionSetter)) {}
  ~NetworkProcedure() override;

 protected:
  void SetUpHook_() override;
  void UpdateHook_(float deltaTime) override;

 private:
  std::shared_ptr<GameNetwork::ILoginPresenter> loginPresenter_;
  std::shared_ptr<GameNetwork::PersistentDataCommandBuilder> persistentDataCommandBuilder_;
  // LoginProcedure ticks a presenter of this type in the login scene; here this procedure does so,
  // which keeps the connection panel running after the scene change.
  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter_;
  std::shared_ptr<GameUI::NetworkConnectionSetter> networkConnectionSetter_;
};
ENGINE_DI_FACTORY_DECL(NetworkProcedure)

}  // namespace GameFramework
