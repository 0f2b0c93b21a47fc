#pragma once
// What the connection panel logic asks of its view.
#include <functional>
#include <string>

#include "engine/core/subscription.h"

namespace GameUI {

class INetworkPanelView {
 public:
  virtual ~INetworkPanelView() = default;
  // Replaces the action run after the player closed the message panel.
  virtual Engine::Subscription RegisterCloseNetworkMessageEvent(std::function<void()> action) = 0;
  // Hides every part, then shows the touch blocker.
  virtual void ShowTouchBlock() = 0;
  // Hides the touch blocker only.
  virtual void HideTouchBlock() = 0;
  // Hides every part, then shows the connecting view.
  virtual void ShowConnectingUI() = 0;
  // Hides the connecting view only.
  virtual void HideConnectingUI() = 0;
  // Hides every part, then shows the message panel with this text and its confirm button.
  virtual void ShowMessageConfirmPanel(const std::string& content) = 0;
};

}  // namespace GameUI
