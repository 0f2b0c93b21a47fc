/*
 * Declares the views behind the credit presenters' interfaces, plus an empty one that needs no
 * scene objects. The two screen views get their parts through SetParts while their templates build
 * them, then pass calls on to those parts.
 */
#pragma once
// The game credit's counting number and the buy-credit button.
#include <functional>
#include <memory>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
// Only a name here; the views below derive from it, so an include above must bring the full
// definition.
class ScreenViewBase;
}  // namespace GameFramework

namespace GameUI {
class UIButtonView;
class UINumberAnimator;
}  // namespace GameUI

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameCreditView : public GameFramework::ScreenViewBase, public ILittlePirrinGameCreditView {
 public:
  // Must be called before set-up and before any number is shown, since the number methods
  // dereference the pointer unchecked.
  void SetParts(GameUI::UINumberAnimator* creditUINumberAnimator) {
    creditUINumberAnimator_ = creditUINumberAnimator;
  }
  void OnUpdate(float deltaTime) override;
  void SetNumberWithoutAnimation(int number) override;
  void SetNumberWithIncreasingAnimation(int number) override;
  // The number on screen now.
  int GetNumber() const;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::UINumberAnimator* creditUINumberAnimator_ = nullptr;
};
// A seven-digit counting number.
Engine::ObjectTemplate LittlePirrinGameCreditViewTemplate();

// Shows nothing, for developer scenes.
class MockLittlePirrinGameCreditView : public ILittlePirrinGameCreditView {
 public:
  // Empty bodies are enough because the presenter keeps the counts itself and never reads a number
  // back from its view.
  void OnUpdate(float) override {}
  void SetNumberWithoutAnimation(int) override {}
  void SetNumberWithIncreasingAnimation(int) override {}
};

// Joins three roles: the screen object, the interface the presenter calls, and SoundingView, which
// is where the click sound is played through.
class LittlePirrinGameBuyCreditButtonView : public GameFramework::ScreenViewBase,
                                            public ILittlePirrinGameBuyCreditButtonView,
                                            public GameUI::SoundingView {
 public:
  void SetParts(GameUI::UIButtonView* buyButton) { buyButton_ = buyButton; }
  Engine::Subscription RegisterOnClickCreditEvent(std::function<void()> action) override;
  void DisableAction() override;
  void EnableAction() override;
  void PlayClickSound() override;

 protected:
  void SetUpHook_() override;

 private:
  // Not owned, and null until SetParts is called.
  GameUI::UIButtonView* buyButton_ = nullptr;
};
Engine::ObjectTemplate LittlePirrinGameBuyCreditButtonViewTemplate();

}  // namespace GameLogic::LittlePirrinGame
