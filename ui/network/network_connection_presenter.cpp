#include "ui/network/network_connection_presenter.h"

namespace GameUI {

NetworkConnectionPresenter::NetworkConnectionPresenter(std::shared_ptr<INetworkPanelView> protocolBlockView,
                                                       TextByKey localizationText)
    : protocolBlockView_(std::move(protocolBlockView)),
      localizationTextHandler_(std::move(localizationText)),
      onPlayerClickConnectionErrorButton_([] {}),
      onResendAfterFailure_([] {}) {
  std::weak_ptr<bool> alive = alive_;
  protocolBlockView_->RegisterCloseNetworkMessageEvent([this, alive] {
    if (alive.lock()) OnPlayerClickConnectionErrorButton_();
  });
}

void NetworkConnectionPresenter::ShowTouchBlockPanel() {
  if (connecting_) return;
  connecting_ = true;
  protocolBlockView_->ShowTouchBlock();
}

void NetworkConnectionPresenter::HideTouchBlockPanel() {
  connecting_ = false;
  protocolBlockView_->HideTouchBlock();
}

void NetworkConnectionPresenter::ShowConnectingAfterAWhile() {
  delayArmed_ = true;
  delayPassed_ = 0.0f;
}

void NetworkConnectionPresenter::ShowConnectingView_() {
  if (connecting_) protocolBlockView_->ShowConnectingUI();
}

void NetworkConnectionPresenter::HideConnectingView() {
  connecting_ = false;
  protocolBlockView_->HideConnectingUI();
  delayArmed_ = false;
  delayPassed_ = 0.0f;
}

void NetworkConnectionPresenter::ShowConnectionError() {
  connecting_ = false;
  protocolBlockView_->ShowMessageConfirmPanel(localizationTextHandler_("ConnectProtocolFailed"));
}

void NetworkConnectionPresenter::OnPlayerClickConnectionErrorButton_() {
  connecting_ = false;
  HideTouchBlockPanel();
  onPlayerClickConnectionErrorButton_();
  onResendAfterFailure_();
}

void NetworkConnectionPresenter::RegisterOnPlayerClickCloseFailedButtonEvent(std::function<void()> action) {
  onPlayerClickConnectionErrorButton_ = action ? std::move(action) : [] {};
}

void NetworkConnectionPresenter::RegisterOnResendAfterFailureEvent(std::function<void()> action) {
  onResendAfterFailure_ = action ? std::move(action) : [] {};
}

void NetworkConnectionPresenter::OnUpdate(float deltaTime) {
  if (!delayArmed_) return;
  delayPassed_ += deltaTime;
  if (delayPassed_ >= showConnectingDelayTime) {
    delayArmed_ = false;  // fires once; stays fired until armed again
    ShowConnectingView_();
  }
}

void NetworkConnectionPresenter::ShowConnectingPanel() { protocolBlockView_->ShowConnectingUI(); }

void NetworkConnectionPresenter::HideConnectingPanel() { protocolBlockView_->HideConnectingUI(); }

}  // namespace GameUI
