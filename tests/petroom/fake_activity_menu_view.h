/*
 * Lets presenter tests run without a real activity menu. Registering a click stores the action
 * under a short button name, and Press runs it, while showing, hiding, sounds and button switching
 * go as text into a recorder that other fakes can share, which puts calls from several objects in
 * one order. The touch blocker beside it records nothing and just holds a flag.
 */
#pragma once
// An activity menu that records what its presenter asks of it and lets a test press its buttons.
#include <map>
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "petroom/activity/activity_menu_view.h"
#include "support/call_recorder.h"
#include "ui/network/pet_room_block.h"

namespace TestSupport {

class FakeActivityMenuView : public GameLogic::PetRoomSystem::IActivityMenuView {
 public:
  explicit FakeActivityMenuView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  // The name must have been registered before, since the lookup would otherwise insert an empty
  // action and call that.
  void Press(const std::string& button) { buttons_[button](); }
  bool shown = false;
  // Handed out as the length of the down animation; a test may change it before the presenter
  // asks.
  float downClipLength = 0.5f;

  void Show() override {
    shown = true;
    recorder_->Record("Menu.Show");
  }
  void Hide() override {
    shown = false;
    recorder_->Record("Menu.Hide");
  }
  Engine::Subscription RegisterOnClickSelectGameButtonEvent(Action a) override { return On_("game", a); }
  Engine::Subscription RegisterOnClickExitActivityMenuButtonEvent(Action a) override {
    return On_("exit", a);
  }
  Engine::Subscription RegisterOnClickEnterApparelRoomButtonEvent(Action a) override {
    return On_("apparel", a);
  }
  Engine::Subscription RegisterOnClickSwitchPetButtonEvent(Action a) override { return On_("switch", a); }
  void SetParent(Engine::Transform&) override {}
  float GetDownAnimationDurationTime() const override { return downClipLength; }
  // The hint calls leave no record, so exact call lists need not mention them.
  void CloseNewApparelHint() override {}
  void OpenNewApparelHint() override {}
  void PlayClickButtonSound() override { recorder_->Record("Menu.PlayClickButtonSound"); }
  void PlayExitButtonSound() override { recorder_->Record("Menu.PlayExitButtonSound"); }
  void EnableAllButtonAction() override { recorder_->Record("Menu.EnableAllButtonAction"); }
  void DisableAllButtonAction() override { recorder_->Record("Menu.DisableAllButtonAction"); }

 private:
  // A later registration under the same name replaces the earlier one. The returned subscription
  // is empty, so letting it go does not remove the action, and whatever the action captures must
  // live as long as presses are made.
  Engine::Subscription On_(const std::string& button, Action action) {
    buttons_[button] = std::move(action);
    return {};
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  std::map<std::string, Action> buttons_;
};

// The touch blocker the menu's exit raises; this one keeps only whether it is up.
struct FlagPetRoomBlock : GameUI::IPetRoomBlock {
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  bool shown = false;
};

}  // namespace TestSupport
