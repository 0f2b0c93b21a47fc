/*
 * Builds the bet controls' game objects and passes touches on them to handlers registered from
 * outside. A template function adds a view and its parts, SetUpHook_ checks and prepares those
 * parts, and the remaining methods then work on them without further null checks, so SetParts has
 * to come before set-up. The two notices have no buttons and play a "Show" state instead, one
 * through a player ticked by its view, the other through a player component on the same object.
 */
#include "slotgame/betting/bet_control_views.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/animators/animation_player.h"
#include "framework/exceptions.h"
#include "framework/timer/delay_event_trigger.h"
#include "framework/toolkit/object_checker.h"
#include "slotgame/betting/bet_models.h"
#include "ui/widgets/ui_button_view.h"
#include "ui/widgets/ui_press_button_view.h"
#include "ui/world/effect_players.h"

namespace GameLogic::LittlePirrinGame {
namespace {

using GameFramework::Audio::SoundClip;

constexpr float kCreditNotEnoughSeconds = 1.5f;

// Adds the view together with its RectTransform, because the views' set-up checks rectTransform_.
// The returned pointer is for SetParts; the component belongs to the object.
template <class View>
View* AddView(Engine::GameObject& object) {
  auto* view = object.AddComponent<View>();
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  return view;
}

// A hold-to-repeat button with a button and an image, so that it can be touched and listed.
GameUI::UIPressButtonView* CreatePressButton(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<Engine::UI::Button>();
  object.AddComponent<Engine::UI::Image>();
  return AddView<GameUI::UIPressButtonView>(object);
}

}  // namespace

// The list is checked before the loop because the loop calls through each pointer.
void BetButtonsView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckListNull(uiPressButtonViews_);
  for (auto* button : uiPressButtonViews_) button->SetUp();
}

Engine::Subscription BetButtonsView::RegisterOnButtonClickEvent(int buttonIndex,
                                                                std::function<void()> action) {
  // Checked before the cast below, which would turn a negative index into a huge one. With nine
  // buttons 0 to 8 pass, while -1 and 9 throw.
  if (buttonIndex < 0 || buttonIndex >= GetButtonAmount()) {
    throw GameFramework::ArgumentOutOfRangeException("bet button index out of range: " +
                                                     std::to_string(buttonIndex));
  }
  return uiPressButtonViews_[static_cast<std::size_t>(buttonIndex)]->RegisterOnTriggerEvent(
      std::move(action));
}

void BetButtonsView::DisableAll() {
  for (auto* button : uiPressButtonViews_) button->DisableAction();
}

void BetButtonsView::EnableAll() {
  for (auto* button : uiPressButtonViews_) button->EnableAction();
}

void BetButtonsView::PlayOnButtonClickSound() { Play_(SoundClip::Bet); }

// The buttons get their time only from here, so a hold does not repeat unless the view's owner
// calls this regularly.
void BetButtonsView::OnUpdate(float deltaTime) {
  for (auto* button : uiPressButtonViews_) button->OnUpdate(deltaTime);
}

Engine::ObjectTemplate BetButtonsViewTemplate() {
  return Engine::ObjectTemplate("BetButtonsView", [](Engine::GameObject& object) {
    auto* view = AddView<BetButtonsView>(object);
    std::vector<GameUI::UIPressButtonView*> buttons;
    // The loop order fixes the meaning of an index: the button made for slot 3 sits at position 3
    // of the list, is named with a 3, and is the one that RegisterOnButtonClickEvent(3, ...)
    // reaches.
    for (int slot = 0; slot < BetNumbersModel::kSlotCount; ++slot) {
      buttons.push_back(CreatePressButton(object, "uiPressButtonViews_" + std::to_string(slot)));
    }
    view->SetParts(std::move(buttons));
  });
}

void IncreaseAllView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(increaseAllInOneTimeButton_);
  GameFramework::ObjectChecker::CheckNull(increaseAllByAllCreditButton_);
  increaseAllInOneTimeButton_->SetUp();
  increaseAllByAllCreditButton_->SetUp();
  // Comes after SetUp, so the button is fully prepared though hidden. The methods below still
  // enable, disable and register on it like the visible one.
  increaseAllByAllCreditButton_->Hide();
}

void IncreaseAllView::DisableButton() {
  increaseAllInOneTimeButton_->DisableAction();
  increaseAllByAllCreditButton_->DisableAction();
}

// The two buttons are cleared through different calls because they report differently: the
// hold-to-repeat button by trigger events, the plain one by clicks. A handler registered one way
// has to be cleared the same way.
void IncreaseAllView::ClearButtonsAction() {
  increaseAllInOneTimeButton_->UnRegisterOnTriggerEvent();
  increaseAllByAllCreditButton_->ClearOnClickEvent();
}

void IncreaseAllView::EnableButton() {
  increaseAllInOneTimeButton_->EnableAction();
  increaseAllByAllCreditButton_->EnableAction();
}

// A trigger can come repeatedly while the button is held, so the action has to cope with being run
// many times for one touch.
Engine::Subscription IncreaseAllView::RegisterIncreaseAllButtonClickEvent(std::function<void()> action) {
  return increaseAllInOneTimeButton_->RegisterOnTriggerEvent(std::move(action));
}

Engine::Subscription IncreaseAllView::RegisterOnClickIncreaseAllByAllCreditButtonEvent(
    std::function<void()> action) {
  return increaseAllByAllCreditButton_->RegisterOnClick(std::move(action));
}

void IncreaseAllView::PlayClickButtonSound() { Play_(SoundClip::Bet); }

// Only the hold-to-repeat button depends on time; the bet-all-credits button is a plain click
// button and gets no tick.
void IncreaseAllView::OnUpdate(float deltaTime) { increaseAllInOneTimeButton_->OnUpdate(deltaTime); }

Engine::ObjectTemplate IncreaseAllViewTemplate() {
  return Engine::ObjectTemplate("IncreaseAllView", [](Engine::GameObject& object) {
    auto* view = AddView<IncreaseAllView>(object);
    view->SetParts(CreatePressButton(object, "increaseAllInOneTimeButton_"),
                   GameUI::CreateUIButton<GameUI::UIButtonView>(object, "increaseAllByAllCreditButton_"));
  });
}

void ResetAllView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(resetAllButton_);
  resetAllButton_->SetUp();
}

// Runs on a click, not on a repeating trigger, so holding the reset button does not repeat the
// reset.
Engine::Subscription ResetAllView::RegisterOnButtonClickEvent(std::function<void()> action) {
  return resetAllButton_->RegisterOnClick(std::move(action));
}

void ResetAllView::DisableButton() { resetAllButton_->DisableAction(); }

void ResetAllView::EnableButton() { resetAllButton_->EnableAction(); }

void ResetAllView::ClearButtonsAction() { resetAllButton_->ClearOnClickEvent(); }

void ResetAllView::PlayClickButtonSound() { Play_(SoundClip::Bet); }

Engine::ObjectTemplate ResetAllViewTemplate() {
  return Engine::ObjectTemplate("ResetAllView", [](Engine::GameObject& object) {
    AddView<ResetAllView>(object)->SetParts(
        GameUI::CreateUIButton<GameUI::UIButtonView>(object, "resetAllButton_"));
  });
}

// The field shares its name with the class but is the button inside the view; that button is what
// is checked and set up here.
void BlockadeStartView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(blockadeStartView_);
  blockadeStartView_->SetUp();
}

void BlockadeStartView::DisableButton() { blockadeStartView_->DisableAction(); }

void BlockadeStartView::EnableButton() { blockadeStartView_->EnableAction(); }

Engine::Subscription BlockadeStartView::RegisterBlockadeStartButtonClick(std::function<void()> action) {
  return blockadeStartView_->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate BlockadeStartViewTemplate() {
  return Engine::ObjectTemplate("BlockadeStartView", [](Engine::GameObject& object) {
    AddView<BlockadeStartView>(object)->SetParts(
        GameUI::CreateUIButton<GameUI::UIButtonView>(object, "blockadeStartView_"));
  });
}

// Needs both the animator, which the template supplies through SetParts, and the animation player,
// which the template does not supply and which has to arrive through SetAnimationPlayer before
// set-up.
void CreditNotEnoughView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(animator_);
  GameFramework::ObjectChecker::CheckNull(animationPlayer_.get());
  // The player gets its animator before it is told to hide, so that its first command already has
  // something to act on.
  animationPlayer_->SetAnimator(animator_);
  animationPlayer_->Hide();
}

void CreditNotEnoughView::ShowCreditNotEnough() { animationPlayer_->PlayAnimAutoHide("Show"); }

// The player is held by pointer and is not added to the object as a component, so the view passes
// the time on to it.
void CreditNotEnoughView::OnUpdate(float deltaTime) { animationPlayer_->OnUpdate(deltaTime); }

Engine::ObjectTemplate CreditNotEnoughViewTemplate() {
  return Engine::ObjectTemplate("CreditNotEnoughView", [](Engine::GameObject& object) {
    Engine::AnimatorSettings settings;
    // The state name has to match the one ShowCreditNotEnough plays; renaming one without the
    // other would leave the notice without its animation.
    settings.layers.push_back({.states = {{.name = "Show", .length = kCreditNotEnoughSeconds}}});
    AddView<CreditNotEnoughView>(object)->SetParts(object.AddComponent<Engine::Animator>(settings));
  });
}

void PleaseBetTipView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(animatorPlayer_);
  // Also makes IsShown return false, which lets the first request through.
  animatorPlayer_->SetActive(false);
}

void PleaseBetTipView::PlayAndClosedWhenEnd() {
  // A second request does not restart the tip: asked again 1.0 s into the 1.8 s, it returns here
  // and the tip still closes on the first request's time.
  if (IsShown()) return;
  // The same constant is the length of the template's "Show" state, so the closing time and the
  // animation stay equal when it is changed.
  animatorPlayer_->PlayAndClosedWhenEnd("Show", kShowSeconds, {});
}

// Reads the player's active flag instead of keeping a flag of its own, so there is no second state
// to hold in step when the tip closes by itself.
bool PleaseBetTipView::IsShown() const { return animatorPlayer_->IsActive(); }

Engine::ObjectTemplate PleaseBetTipViewTemplate() {
  return Engine::ObjectTemplate("PleaseBetTipView", [](Engine::GameObject& object) {
    auto* view = AddView<PleaseBetTipView>(object);
    Engine::AnimatorSettings settings;
    settings.layers.push_back({.states = {{.name = "Show", .length = PleaseBetTipView::kShowSeconds}}});
    auto* player = object.AddComponent<GameUI::AnimatorPlayer>();
    player->SetParts(object.AddComponent<Engine::Animator>(settings));
    view->SetParts(player);
  });
}

}  // namespace GameLogic::LittlePirrinGame
