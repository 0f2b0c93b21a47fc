/*
 * Declares the screen side of the bet controls: each view joins a screen base with the interface
 * its presenter talks to, and some add sound. Parts are handed in once through SetParts, then
 * set-up checks them, and only then may the other methods be called. The views keep plain pointers
 * to buttons and animators that live as components on game objects, so a view must not be used
 * after those objects are gone.
 */
#pragma once
// The bet controls on screen. Buttons are named after their fields (the bet buttons by slot,
// "uiPressButtonViews_0".."8"), so scripts address them as "BetButtonsView.uiPressButtonViews_3".
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "slotgame/betting/bet_controls.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
// Deriving from this class below needs its full definition, which has to come in through the
// includes; this declaration alone would not be enough.
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class Animator;
}
namespace GameFramework::Animators {
class AnimationPlayer;
}
namespace GameUI {
class AnimatorPlayer;
class UIButtonView;
class UIPressButtonView;
}  // namespace GameUI

namespace GameLogic::LittlePirrinGame {

class BetButtonsView : public GameFramework::ScreenViewBase,
                       public IBetButtonsView,
                       public GameUI::SoundingView {
 public:
  // The position in the list is the button index used everywhere else, so the order must be the
  // slot order.
  void SetParts(std::vector<GameUI::UIPressButtonView*> uiPressButtonViews) {
    uiPressButtonViews_ = std::move(uiPressButtonViews);
  }
  // Lets the presenter start the view through IBetButtonsView, whose pure SetUp the screen base
  // does not implement by itself.
  void SetUp() override { ScreenViewBase::SetUp(); }
  int GetButtonAmount() const override { return static_cast<int>(uiPressButtonViews_.size()); }
  Engine::Subscription RegisterOnButtonClickEvent(int buttonIndex, std::function<void()> action) override;
  void DisableAll() override;
  void EnableAll() override;
  void PlayOnButtonClickSound() override;
  void OnUpdate(float deltaTime) override;

 protected:
  void SetUpHook_() override;

 private:
  // Not owned; the buttons are components of child objects.
  std::vector<GameUI::UIPressButtonView*> uiPressButtonViews_;
};
// One hold-to-repeat button per bet slot.
Engine::ObjectTemplate BetButtonsViewTemplate();

class IncreaseAllView : public GameFramework::ScreenViewBase,
                        public IIncreaseAllView,
                        public GameUI::SoundingView {
 public:
  // The two parameters differ in type, so swapped arguments do not compile.
  void SetParts(GameUI::UIPressButtonView* increaseAllInOneTimeButton,
                GameUI::UIButtonView* increaseAllByAllCreditButton) {
    increaseAllInOneTimeButton_ = increaseAllInOneTimeButton;
    increaseAllByAllCreditButton_ = increaseAllByAllCreditButton;
  }
  void DisableButton() override;
  void ClearButtonsAction() override;
  void EnableButton() override;
  Engine::Subscription RegisterIncreaseAllButtonClickEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickIncreaseAllByAllCreditButtonEvent(
      std::function<void()> action) override;
  void PlayClickButtonSound() override;
  void OnUpdate(float deltaTime) override;

 protected:
  // Hides the bet-all-credits button; nothing shows it again.
  void SetUpHook_() override;

 private:
  // The hold-to-repeat one, which is why the view has an OnUpdate.
  GameUI::UIPressButtonView* increaseAllInOneTimeButton_ = nullptr;
  GameUI::UIButtonView* increaseAllByAllCreditButton_ = nullptr;
};
Engine::ObjectTemplate IncreaseAllViewTemplate();

class ResetAllView : public GameFramework::ScreenViewBase, public IResetAllView, public GameUI::SoundingView {
 public:
  void SetParts(GameUI::UIButtonView* resetAllButton) { resetAllButton_ = resetAllButton; }
  Engine::Subscription RegisterOnButtonClickEvent(std::function<void()> action) override;
  void DisableButton() override;
  void EnableButton() override;
  void ClearButtonsAction() override;
  void PlayClickButtonSound() override;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* resetAllButton_ = nullptr;
};
Engine::ObjectTemplate ResetAllViewTemplate();

class BlockadeStartView : public GameFramework::ScreenViewBase, public IBlockadeStartView {
 public:
  void SetParts(GameUI::UIButtonView* blockadeStartView) { blockadeStartView_ = blockadeStartView; }
  // Show and Hide exist both in the screen base and in the interface. Without these forwards the
  // interface's pure methods would stay unimplemented and the view could not be created.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void DisableButton() override;
  void EnableButton() override;
  Engine::Subscription RegisterBlockadeStartButtonClick(std::function<void()> action) override;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* blockadeStartView_ = nullptr;
};
Engine::ObjectTemplate BlockadeStartViewTemplate();

class CreditNotEnoughView : public GameFramework::ScreenViewBase, public ICreditNotEnoughView {
 public:
  void SetParts(Engine::Animator* animator) { animator_ = animator; }
  // Separate from SetParts because the player is a shared object, not a component of the view's
  // object. Both calls have to precede set-up, which connects the player to the animator.
  void SetAnimationPlayer(std::shared_ptr<GameFramework::Animators::AnimationPlayer> player) {
    animationPlayer_ = std::move(player);
  }
  void ShowCreditNotEnough() override;
  void OnUpdate(float deltaTime) override;

 protected:
  // Hidden until the notice plays.
  void SetUpHook_() override;

 private:
  Engine::Animator* animator_ = nullptr;
  // Shared ownership, unlike the animator above, which belongs to the game object.
  std::shared_ptr<GameFramework::Animators::AnimationPlayer> animationPlayer_;
};
// A "Show" state of 1.5 s on its root.
Engine::ObjectTemplate CreditNotEnoughViewTemplate();

class PleaseBetTipView : public GameFramework::ScreenViewBase, public IPleaseBetTipView {
 public:
  // Seconds, used both as the length of the "Show" state and as the time after which the tip
  // closes.
  static constexpr float kShowSeconds = 1.8f;

  void SetParts(GameUI::AnimatorPlayer* animatorPlayer) { animatorPlayer_ = animatorPlayer; }
  void PlayAndClosedWhenEnd() override;
  // Not part of the interface, so a presenter cannot ask; the view uses it itself to ignore
  // repeated requests.
  bool IsShown() const;

 protected:
  // Closed until asked for.
  void SetUpHook_() override;

 private:
  GameUI::AnimatorPlayer* animatorPlayer_ = nullptr;
};
Engine::ObjectTemplate PleaseBetTipViewTemplate();

}  // namespace GameLogic::LittlePirrinGame
