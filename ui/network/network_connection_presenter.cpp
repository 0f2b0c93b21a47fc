/*
 * Turns the course of a network request into calls on the panel view: block touches, show the
 * connecting view after a delay, or show a failure message. The connecting_ flag links these
 * steps, as it is set when the blocker goes up and cleared by each way a request can end. The
 * delay advances only through OnUpdate, so the owner has to call that every frame.
 */
#include "ui/network/network_connection_presenter.h"

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/timer/time_event.h"
#include "ui/network/network_panel_view_interface.h"

namespace GameUI {

NetworkConnectionPresenter::NetworkConnectionPresenter(
    std::shared_ptr<INetworkPanelView> protocolBlockView,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler)
    : protocolBlockView_(Engine::ComponentHandle<INetworkPanelView>::From(std::move(protocolBlockView))),
      eventInvoker_(std::move(eventInvoker)),
      localizationTextHandler_(std::move(localizationTextHandler)) {
  // The handler captures this. The subscription is the last member declared and so the first
  // destroyed, ahead of the listeners the handler invokes.
  closeMessageSubscription_ =
      protocolBlockView_->RegisterCloseNetworkMessageEvent([this] { OnPlayerClickConnectionErrorButton_(); });
}

void NetworkConnectionPresenter::ShowTouchBlockPanel() {
  // A repeated call must not reach the view, because ShowTouchBlock hides the other panels and
  // would take down a connecting view already showing.
  if (connecting_) return;
  connecting_ = true;
  protocolBlockView_->ShowTouchBlock();
}

void NetworkConnectionPresenter::HideTouchBlockPanel() {
  connecting_ = false;
  protocolBlockView_->HideTouchBlock();
}

void NetworkConnectionPresenter::ShowConnectingAfterAWhile() {
  // Keyed by this presenter's method: a pending or fired delay is re-armed from zero, never doubled.
  eventInvoker_->Invoke(
      GameFramework::Timer::Action::Of<&NetworkConnectionPresenter::ShowConnectingView_>(this),
      showConnectingDelayTime);
}

void NetworkConnectionPresenter::ShowConnectingView_() {
  // HideTouchBlockPanel and ShowConnectionError leave the delay armed, so the flag decides when it
  // fires. If the request ends after 1.5 s, the call at 2 s shows nothing.
  if (connecting_) protocolBlockView_->ShowConnectingUI();
}

void NetworkConnectionPresenter::HideConnectingView() {
  connecting_ = false;
  protocolBlockView_->HideConnectingUI();
  // Drops everything pending on this invoker, not just the connecting delay.
  eventInvoker_->CancelAllInvoke();
}

void NetworkConnectionPresenter::ShowConnectionError() {
  connecting_ = false;
  protocolBlockView_->ShowMessageConfirmPanel(
      localizationTextHandler_->GetTextByKey("ConnectProtocolFailed"));
}

void NetworkConnectionPresenter::OnPlayerClickConnectionErrorButton_() {
  // State and blocker are reset before the listeners run. A resend that calls ShowTouchBlockPanel
  // from its listener would otherwise be ignored by the connecting_ guard.
  connecting_ = false;
  HideTouchBlockPanel();
  onPlayerClickConnectionErrorButton_.Invoke();
  onResendAfterFailure_.Invoke();
}

Engine::Subscription NetworkConnectionPresenter::RegisterOnPlayerClickCloseFailedButtonEvent(
    std::function<void()> action) {
  return onPlayerClickConnectionErrorButton_.Register(std::move(action));
}

Engine::Subscription NetworkConnectionPresenter::RegisterOnResendAfterFailureEvent(
    std::function<void()> action) {
  return onResendAfterFailure_.Register(std::move(action));
}

void NetworkConnectionPresenter::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

void NetworkConnectionPresenter::ShowConnectingPanel() { protocolBlockView_->ShowConnectingUI(); }

void NetworkConnectionPresenter::HideConnectingPanel() { protocolBlockView_->HideConnectingUI(); }

ENGINE_DI_FACTORY(NetworkConnectionPresenter)

}  // namespace GameUI
