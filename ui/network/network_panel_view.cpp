/*
 * Shows one of three panels at a time: touch blocker, waiting view or message with a confirm
 * button. NetworkPanelView switches between them, and a confirm click travels from the button
 * through NetworkConfirmView to HideConfirmPanel_, which tells the registered close listener. The
 * templates at the end create the objects and hand over the part pointers, which must happen
 * before SetUp. PetRoomBlock is a separate cover with its own template.
 */
#include "ui/network/network_panel_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/selectables.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

void NetworkConfirmView::SetParts(UIButtonView* confirmBtn, Engine::UI::Text* descriptionTxt) {
  confirmBtn_ = confirmBtn;
  descriptionTxt_ = descriptionTxt;
}

// The button belongs to this view's object, so its listener never outlives it.
void NetworkConfirmView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(confirmBtn_);
  GameFramework::ObjectChecker::CheckNull(descriptionTxt_);
  confirmBtn_->SetUp();
  // The click is passed on through onClickConfirm_, which is read at click time, so
  // RegisterOnclickConfirmButton may be called before or after set-up.
  confirmClick_ = confirmBtn_->RegisterOnClick([this] { onClickConfirm_.Invoke(); });
  Hide();
}

Engine::Subscription NetworkConfirmView::RegisterOnclickConfirmButton(std::function<void()> action) {
  return onClickConfirm_.Register(std::move(action));
}

void NetworkConfirmView::SetDescriptionContent(const std::string& text) { descriptionTxt_->SetText(text); }
void NetworkConfirmView::ShowConfirmButton() { confirmBtn_->Show(); }
void NetworkConfirmView::HideConfirmButton() { confirmBtn_->Hide(); }

// The text has to be assigned before set-up; the view then starts hidden.
void NetworkInfoView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(descriptionTxt_);
  Hide();
}

void NetworkInfoView::SetDescriptionContent(const std::string& text) { descriptionTxt_->SetText(text); }

void NetworkPanelView::SetParts(NetworkConfirmView* networkMessagePanel, ProtocolBlockView* protocolBlockView,
                                NetworkWaitingView* networkWaitingView) {
  networkMessagePanel_ = networkMessagePanel;
  protocolBlockView_ = protocolBlockView;
  networkWaitingView_ = networkWaitingView;
}

void NetworkPanelView::SetUpHook_() {
  // The pointers come from SetRectTransform and SetParts, and all four are checked before any
  // child is used.
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(networkMessagePanel_);
  GameFramework::ObjectChecker::CheckNull(protocolBlockView_);
  GameFramework::ObjectChecker::CheckNull(networkWaitingView_);
  protocolBlockView_->SetUp();
  networkWaitingView_->SetUp();
  networkMessagePanel_->SetUp();
  // Inside the panel, this is the link from the message's button to the close event.
  confirmSubscription_ = networkMessagePanel_->RegisterOnclickConfirmButton([this] { HideConfirmPanel_(); });
  HideAll_();
}

// Each Show method calls this first, which keeps the three panels exclusive.
void NetworkPanelView::HideAll_() {
  networkMessagePanel_->Hide();
  protocolBlockView_->Hide();
  networkWaitingView_->Hide();
}

void NetworkPanelView::ShowTouchBlock() {
  HideAll_();
  protocolBlockView_->Show();
}

// Hides only the blocker, so a waiting view or message that has replaced it stays up.
void NetworkPanelView::HideTouchBlock() { protocolBlockView_->Hide(); }

void NetworkPanelView::ShowConnectingUI() {
  HideAll_();
  networkWaitingView_->Show();
}

void NetworkPanelView::HideConnectingUI() { networkWaitingView_->Hide(); }

void NetworkPanelView::ShowMessageConfirmPanel(const std::string& content) {
  HideAll_();
  // The text is set while the message is hidden, so the previous one does not appear for a moment.
  networkMessagePanel_->SetDescriptionContent(content);
  networkMessagePanel_->Show();
  // The button has its own visibility and may have been hidden through HideConfirmButton, so it is
  // shown explicitly.
  networkMessagePanel_->ShowConfirmButton();
}

void NetworkPanelView::HideConfirmPanel_() {
  // Hiding comes before the event because the listener may open a panel again, for example when it
  // resends a request. Hiding afterwards could remove a new failure message.
  networkMessagePanel_->Hide();
  onCloseMessageEvent_.Invoke();
}

Engine::Subscription NetworkPanelView::RegisterCloseNetworkMessageEvent(std::function<void()> action) {
  return onCloseMessageEvent_.Register(std::move(action));
}

// Starts hidden, so the room takes touches until something shows the block. SetRectTransform has
// to run first.
void PetRoomBlock::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  Hide();
}

Engine::ObjectTemplate NetworkPanelTemplate() {
  return Engine::ObjectTemplate("NetworkPanelView", [](Engine::GameObject& panel) {
    auto* view = panel.AddComponent<NetworkPanelView>();
    auto* rect = panel.AddComponent<Engine::RectTransform>();
    // The panel stays active and takes nothing itself; its blocker and its message cover the screen.
    rect->StretchToParent();
    view->SetRectTransform(rect);
    auto& message = panel.CreateChild("networkMessagePanel_");
    // The cover is on the message object itself, so it blocks the screen only while the message is
    // shown.
    Engine::UI::MakeCover(message);
    auto* confirm = message.AddComponent<NetworkConfirmView>();
    confirm->SetParts(CreateUIButton<UIButtonView>(message, "confirmBtn_"),
                      message.CreateChild("descriptionTxt_").AddComponent<Engine::UI::Text>());
    auto& blocker = panel.CreateChild("protocolBlockView_");
    Engine::UI::MakeCover(blocker);
    auto* block = blocker.AddComponent<ProtocolBlockView>();
    auto* waiting = panel.CreateChild("networkWaitingView_").AddComponent<NetworkWaitingView>();
    // Parts are handed over once all three children exist; SetUpHook_ checks these same pointers.
    view->SetParts(confirm, block, waiting);
  });
}

Engine::ObjectTemplate PetRoomBlockTemplate() {
  return Engine::ObjectTemplate("PetRoomBlock", [](Engine::GameObject& object) {
    // The view gets its own object's RectTransform, which SetUpHook_ requires.
    object.AddComponent<PetRoomBlock>()->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);
  });
}

void NetworkDisconnectConfirmViewModule::Load() {
  // Singleton scope means that everyone who asks this kernel for INetworkPanelView shares one
  // panel, and with it one close event.
  ToTemplate(kernel_->Bind<INetworkPanelView>(), networkConfirmTemplate_).InSingletonScope();
}

}  // namespace GameUI
