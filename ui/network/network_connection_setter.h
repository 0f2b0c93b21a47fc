#pragma once
// Main scene: closing a connection-failure message also unlocks the pet room's touch blocker.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "ui/network/network_connection_presenter.h"

namespace GameUI {

class IPetRoomBlock;

class NetworkConnectionSetter {
 public:
  using Inject = Engine::DI::Deps<NetworkConnectionPresenter, IPetRoomBlock>;
  NetworkConnectionSetter(std::shared_ptr<NetworkConnectionPresenter> presenter,
                          std::shared_ptr<IPetRoomBlock> petRoomBlock)
      : presenter_(std::move(presenter)), petRoomBlock_(std::move(petRoomBlock)) {}
  void SetUp();

 private:
  std::shared_ptr<NetworkConnectionPresenter> presenter_;
  std::shared_ptr<IPetRoomBlock> petRoomBlock_;
  Engine::Subscription closeSubscription_;
};
ENGINE_DI_FACTORY_DECL(NetworkConnectionSetter)

// The presenter's close handler for others (bound; nothing takes it in this build).
class NetworkConnectionFacade {
 public:
  using Inject = Engine::DI::Deps<NetworkConnectionPresenter>;
  explicit NetworkConnectionFacade(std::shared_ptr<NetworkConnectionPresenter> presenter)
      : presenter_(std::move(presenter)) {}
  // Replaces the presenter's close handler (the setter's handler is then lost).
  Engine::Subscription RegisterOnPlayerClickCloseFailedButtonEvent(std::function<void()> action);

 private:
  std::shared_ptr<NetworkConnectionPresenter> presenter_;
};

}  // namespace GameUI
