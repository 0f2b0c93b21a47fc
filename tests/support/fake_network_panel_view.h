/*
 * Keeps one visible part at a time, the last one shown, next to a list of the view calls. Tests
 * read the public fields directly and play the player through PressConfirm, which runs the
 * registered close action.
 */
#pragma once
// A panel view that records its calls and which part is visible.
#include <functional>
#include <string>
#include <vector>

#include "ui/network/network_panel_view_interface.h"

namespace TestSupport {

class FakeNetworkPanelView : public GameUI::INetworkPanelView {
 public:
  enum class Part { None, TouchBlock, Connecting, Message };

  Engine::Subscription RegisterCloseNetworkMessageEvent(std::function<void()> action) override {
    return onClose_.Register(std::move(action));
  }
  void ShowTouchBlock() override {
    Record_("ShowTouchBlock");
    visible = Part::TouchBlock;
  }
  void HideTouchBlock() override {
    Record_("HideTouchBlock");
    // Hiding clears only its own part: after ShowTouchBlock and ShowConnectingUI, HideTouchBlock
    // leaves Connecting visible.
    if (visible == Part::TouchBlock) visible = Part::None;
  }
  void ShowConnectingUI() override {
    Record_("ShowConnectingUI");
    visible = Part::Connecting;
  }
  void HideConnectingUI() override {
    Record_("HideConnectingUI");
    if (visible == Part::Connecting) visible = Part::None;
  }
  void ShowMessageConfirmPanel(const std::string& content) override {
    Record_("ShowMessageConfirmPanel:" + content);
    visible = Part::Message;
    message = content;
  }
  // The player presses the message panel's confirm button.
  void PressConfirm() {
    // Cleared before the action runs, so a panel that the action opens stays visible afterwards.
    visible = Part::None;
    onClose_.Invoke();
  }
  // Compares whole strings, so a message is counted only with its content, as in
  // "ShowMessageConfirmPanel:Lost".
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  Part visible = Part::None;
  std::string message;
  std::vector<std::string> calls;

 private:
  void Record_(std::string call) { calls.push_back(std::move(call)); }
  Engine::SingleListener<> onClose_;
};

}  // namespace TestSupport
