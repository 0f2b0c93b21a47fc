#pragma once
// Logs a failed request and shows the connection-error panel.
#include <exception>
#include <memory>

namespace GameUI {
class NetworkConnectionPresenter;
}

namespace GameNetwork {

class ProtocolPackage;

class ProtocolErrorHandler {
 public:
  explicit ProtocolErrorHandler(std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter);
  void HandleSendError(const ProtocolPackage& package, const std::exception& exception);
  void HandleRecvError(const ProtocolPackage& package, const std::exception& exception);

 private:
  void Handle_(const char* what, const ProtocolPackage& package, const std::exception& exception);
  void ShowConnectionError_();

  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter_;
};

}  // namespace GameNetwork
