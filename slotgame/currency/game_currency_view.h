#pragma once
// One counter of the currency bar on screen: the amount, the "+" button and its pop animation.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class Animator;
struct AnimationClipInfo;
}  // namespace Engine
namespace Engine::UI {
class Text;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::LittlePirrinGame {

class IGameCurrencyView {
 public:
  virtual ~IGameCurrencyView() = default;
  // Sets the "+" button's single click handler.
  virtual Engine::Subscription RegisterOnClickPlusBtn(std::function<void()> action) = 0;
  // Shows the amount.
  virtual void SetNumber(int amount) = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  // Seconds of the "+" animation.
  virtual float GetPlayPlusDuration() = 0;
  virtual void PlayPlusAnimator() = 0;
  virtual void SetAnchoredPosition(Engine::Vector2 position) = 0;
  // Shows and enables, or hides and disables, the "+" button.
  virtual void EnablePlusButton() = 0;
  virtual void DisablePlusButton() = 0;
};

class GameCurrencyView : public GameFramework::ScreenViewBase,
                         public IGameCurrencyView,
                         public GameUI::SoundingView {
 public:
  void SetParts(Engine::UI::Text* currencyText, GameUI::UIButtonView* plusBtn, Engine::Animator* plusAnimator,
                const Engine::AnimationClipInfo* plusAnimationClip);
  Engine::Subscription RegisterOnClickPlusBtn(std::function<void()> action) override;
  // Decimal digits, no separators.
  void SetNumber(int amount) override;
  void Hide() override { ScreenViewBase::Hide(); }
  void Show() override { ScreenViewBase::Show(); }
  float GetPlayPlusDuration() override;
  void PlayPlusAnimator() override;
  void SetAnchoredPosition(Engine::Vector2 position) override {
    ScreenViewBase::SetAnchoredPosition(position);
  }
  void EnablePlusButton() override;
  void DisablePlusButton() override;
  void PlayClickPlusButtonSound();

 protected:
  // Checks its parts, sets the button up and hides the counter.
  void SetUpHook_() override;

 private:
  Engine::UI::Text* currencyText_ = nullptr;
  GameUI::UIButtonView* plusBtn_ = nullptr;
  Engine::Animator* plusAnimator_ = nullptr;
  const Engine::AnimationClipInfo* plusAnimationClip_ = nullptr;
};

// A counter named name (the field that holds it) with "currencyText_" and "plusBtn_".
Engine::ObjectTemplate GameCurrencyViewTemplate(const std::string& name);

}  // namespace GameLogic::LittlePirrinGame
