#pragma once
// The connection panel's view and its parts: touch blocker, connecting view, message panel.
#include <functional>
#include <string>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"
#include "ui/network/network_panel_view_interface.h"
#include "ui/network/pet_room_block.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace GameUI {

class UIButtonView;

// A part that starts hidden.
class HiddenPartView : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override { Hide(); }
};

// Covers the screen and swallows touches.
class ProtocolBlockView : public HiddenPartView {};
// The visible "connecting" picture.
class NetworkWaitingView : public HiddenPartView {};

// The failure message with its one confirm button.
class NetworkConfirmView : public GameFramework::SceneObjectViewBase {
 public:
  void SetParts(UIButtonView* confirmBtn, Engine::UI::Text* descriptionTxt);
  // Sets the button's one click handler.
  Engine::Subscription RegisterOnclickConfirmButton(std::function<void()> action);
  void SetDescriptionContent(const std::string& text);
  void ShowConfirmButton();
  void HideConfirmButton();

 protected:
  // Wires the button, then hides the panel.
  void SetUpHook_() override;

 private:
  UIButtonView* confirmBtn_ = nullptr;
  Engine::UI::Text* descriptionTxt_ = nullptr;
  Engine::SingleListener<> onClickConfirm_;
  Engine::Subscription confirmClick_;
};

// A text panel that no feature uses.
class NetworkInfoView : public GameFramework::SceneObjectViewBase {
 public:
  void SetParts(Engine::UI::Text* descriptionTxt) { descriptionTxt_ = descriptionTxt; }
  void SetDescriptionContent(const std::string& text);
  void Open() { Show(); }
  void Close() { Hide(); }

 protected:
  void SetUpHook_() override;

 private:
  Engine::UI::Text* descriptionTxt_ = nullptr;
};

// Each Show leaves exactly one part visible; each Hide hides one part. The panel's object stays active.
class NetworkPanelView : public GameFramework::ScreenViewBase, public INetworkPanelView {
 public:
  void SetParts(NetworkConfirmView* networkMessagePanel, ProtocolBlockView* protocolBlockView,
                NetworkWaitingView* networkWaitingView);
  Engine::Subscription RegisterCloseNetworkMessageEvent(std::function<void()> action) override;
  void ShowTouchBlock() override;
  void HideTouchBlock() override;
  void ShowConnectingUI() override;
  void HideConnectingUI() override;
  void ShowMessageConfirmPanel(const std::string& content) override;

 protected:
  void SetUpHook_() override;

 private:
  void HideAll_();
  void HideConfirmPanel_();

  NetworkConfirmView* networkMessagePanel_ = nullptr;
  ProtocolBlockView* protocolBlockView_ = nullptr;
  NetworkWaitingView* networkWaitingView_ = nullptr;
  Engine::SingleListener<> onCloseMessageEvent_;
  Engine::Subscription confirmSubscription_;
};

// The full-screen blocker over the pet room and its screens.
class PetRoomBlock : public GameFramework::ScreenViewBase, public IPetRoomBlock {
 public:
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Requires its rectangle, then hides itself.
  void SetUpHook_() override;
};

// The panel's template: "NetworkPanelView" with "networkMessagePanel_" (holding "confirmBtn_" and
// "descriptionTxt_"), "protocolBlockView_" and "networkWaitingView_".
Engine::ObjectTemplate NetworkPanelTemplate();
// "PetRoomBlock": the pet-room blocker with its rectangle.
Engine::ObjectTemplate PetRoomBlockTemplate();

// Binds the panel view to its editor-set template, one per scene.
class NetworkDisconnectConfirmViewModule : public GameFramework::SceneModule {
 public:
  void SetNetworkConfirmTemplate(Engine::ObjectTemplate networkConfirmTemplate) {
    networkConfirmTemplate_ = std::move(networkConfirmTemplate);
  }
  void Load() override;

 private:
  Engine::ObjectTemplate networkConfirmTemplate_ = NetworkPanelTemplate();
};

}  // namespace GameUI
