/*
 * Declares a handler whose two public entry points share one private routine; the presenter it
 * drives comes in through the constructor, as listed in Inject, and is co-owned for the handler's
 * lifetime.
 */
#pragma once
// Logs a failed request and shows the connection-error panel.
#include <exception>
#include <memory>

#include "engine/container/deps.h"

namespace GameUI {
class NetworkConnectionPresenter;
}  // namespace GameUI

namespace GameNetwork {

class ProtocolPackage;

class ProtocolErrorHandler {
 public:
  using Inject = Engine::DI::Deps<GameUI::NetworkConnectionPresenter>;
  explicit ProtocolErrorHandler(
      std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter)
      : networkConnectionPresenter_(std::move(networkConnectionPresenter)) {}
  void HandleSendError(const ProtocolPackage& package, const std::exception& exception);
  void HandleRecvError(const ProtocolPackage& package, const std::exception& exception);

 private:
  void Handle_(const char* what, const ProtocolPackage& package, const std::exception& exception);
  void ShowConnectionError_();

  // ShowConnectionError_ dereferences this without a check, so the constructor must be given a
  // presenter that is not null.
  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter_;
};
ENGINE_DI_FACTORY_DECL(ProtocolErrorHandler)

}  // namespace GameNetwork
