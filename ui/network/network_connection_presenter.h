#pragma once
// Logic of the full-screen connection panel: touch blocker at once, connecting view after 2 s, failure
// message.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/subscription.h"

namespace GameFramework {
class LocalizationTextHandler;
}  // namespace GameFramework

namespace GameFramework::Timer {
class EventInvoker;
}  // namespace GameFramework::Timer

namespace GameUI {

class INetworkPanelView;

class NetworkConnectionPresenter {
 public:
  static constexpr float showConnectingDelayTime = 2.0f;

  using Inject = Engine::DI::Deps<INetworkPanelView, GameFramework::Timer::EventInvoker,
                                  GameFramework::LocalizationTextHandler>;
  NetworkConnectionPresenter(std::shared_ptr<INetworkPanelView> protocolBlockView,
                             std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                             std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler);

  void ShowTouchBlockPanel();
  void HideTouchBlockPanel();
  // Arms "show the connecting view" 2 s of frame time from now; re-arms from zero if pending or fired.
  void ShowConnectingAfterAWhile();
  void HideConnectingView();
  // The message panel with the text of "ConnectProtocolFailed".
  void ShowConnectionError();
  // Replaces the close handler of the failure message (single listener).
  Engine::Subscription RegisterOnPlayerClickCloseFailedButtonEvent(std::function<void()> action);
  // Replaces the action that resends the failed request; runs after the close handler.
  Engine::Subscription RegisterOnResendAfterFailureEvent(std::function<void()> action);
  // Advances the delay by the frame's (scaled) delta time.
  void OnUpdate(float deltaTime);
  // Purchase flows: show / hide the connecting view directly, leaving the request state alone.
  void ShowConnectingPanel();
  void HideConnectingPanel();

  bool IsConnecting() const { return connecting_; }

 private:
  void ShowConnectingView_();
  void OnPlayerClickConnectionErrorButton_();

  Engine::ComponentHandle<INetworkPanelView> protocolBlockView_;  // a scene object's view
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  Engine::SingleListener<> onPlayerClickConnectionErrorButton_;
  Engine::SingleListener<> onResendAfterFailure_;
  bool connecting_ = false;
  Engine::Subscription closeMessageSubscription_;
};
ENGINE_DI_FACTORY_DECL(NetworkConnectionPresenter)

}  // namespace GameUI
