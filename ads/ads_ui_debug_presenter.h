#pragma once
// The ad debug panel: collects the ad units' log lines for a developer to read on the device.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "ui/debug/ui_debug_view.h"

namespace GameLogic::AdsSystem {

class AdsUIDebugPresenter {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameUI::UIDebugView, Logging::AdsUIDebugView>>;
  explicit AdsUIDebugPresenter(std::shared_ptr<GameUI::UIDebugView> view) : view_(std::move(view)) {}
  // Lines are only added: nothing trims or clears the panel.
  void AppendText(const std::string& message) { view_->AppendLine(message); }
  void Show() { view_->Show(); }

 private:
  std::shared_ptr<GameUI::UIDebugView> view_;
};
ENGINE_DI_FACTORY_DECL(AdsUIDebugPresenter)

}  // namespace GameLogic::AdsSystem
