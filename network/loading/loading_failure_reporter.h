#pragma once
// Stops the main scene's loading visibly when a shipped server-data copy cannot be read: an Error line in
// the game log and the connection-error panel (there is nothing to fetch it from).
#include <functional>
#include <memory>

#include "engine/container/deps.h"

namespace GameUI {
class NetworkConnectionPresenter;
}  // namespace GameUI

namespace GameNetwork {

class LoadingFailureReporter {
 public:
  using Inject = Engine::DI::Deps<GameUI::NetworkConnectionPresenter>;
  explicit LoadingFailureReporter(
      std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter)
      : networkConnectionPresenter_(std::move(networkConnectionPresenter)) {}
  // Runs the work; a broken shipped copy is reported and ends the work there.
  void Run(const std::function<void()>& work);

 private:
  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter_;
};
ENGINE_DI_FACTORY_DECL(LoadingFailureReporter)

}  // namespace GameNetwork
