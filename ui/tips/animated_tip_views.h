/*
 * Declares two dialogs that each combine a screen view's showing and hiding, an interface for
 * callers and the sound playing of SoundingView. Part pointers arrive through SetParts, SetUpHook_
 * validates them, and the remaining methods forward to the parts or play a fixed sound. The
 * pointers are raw and not owned, so the parts have to live as long as the view uses them.
 */
#pragma once
// The confirm and unlock tips' views: their show and hide times are the lengths of their editor-set clips.
#include <functional>
#include <string>

#include "engine/core/subscription.h"
#include "ui/tips/tip_views.h"

namespace GameUI {
// A base class must be a complete type, so these declarations are not enough for the classes
// below; the full interfaces have to arrive through an include.
class IConfirmTipView;
class IUnlockTipView;
}  // namespace GameUI

namespace Engine {
// Enough for the pointers in TipAnimationParts; the .cpp, which calls Play and reads length, needs
// the full types.
class Animator;
struct AnimationClipInfo;
}  // namespace Engine

namespace GameUI {

// Editor-set animation parts shared by both tips.
struct TipAnimationParts {
  // The views start just the hide state on it; neither of them plays a show state by name.
  Engine::Animator* tipAnimator = nullptr;
  // Used for its length alone, as is the hide clip.
  const Engine::AnimationClipInfo* showAnimationClip = nullptr;
  const Engine::AnimationClipInfo* hideAnimationClip = nullptr;
};

class ConfirmTipView : public GameFramework::ScreenViewBase, public IConfirmTipView, public SoundingView {
 public:
  void SetParts(const TipAnimationParts& animation, Engine::UI::Text* messageText,
                UIButtonView* confirmButton);
  Engine::Subscription RegisterOnClickConfirmButtonEvent(std::function<void()> action) override;
  void SetTitle(const std::string& message) override;
  float GetShowAnimationDuration() const override;
  float GetHideAnimationDuration() const override;
  void EnableButton() override;
  void DisableButton() override;
  void PlayHideAnimation() override;
  void PlayShowUISound() override { Play_(GameFramework::Audio::SoundClip::ScaleUI); }
  void PlayYesSound() override { Play_(GameFramework::Audio::SoundClip::Yes); }
  // The base is named explicitly because a plain Show() would call this override again without
  // end.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  void SetUpHook_() override;

 private:
  TipAnimationParts animation_;
  // Required here, unlike the messageText of UnlockTipView.
  Engine::UI::Text* messageText_ = nullptr;
  UIButtonView* confirmButton_ = nullptr;
};

class UnlockTipView : public GameFramework::ScreenViewBase, public IUnlockTipView, public SoundingView {
 public:
  // SetParts copies this struct, so changing the caller's copy afterwards does not affect the
  // view.
  struct Parts {
    UIButtonView* confirmButtonView = nullptr;
    UIButtonView* cancelButtonView = nullptr;
    Engine::UI::Image* currencyImage = nullptr;
    Engine::UI::Text* currencyText = nullptr;
    Engine::UI::Text* messageText = nullptr;  // optional
  };
  void SetParts(const TipAnimationParts& animation, const Parts& parts);
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override;
  void SetConsumeCurrencySprite(const Engine::Sprite& sprite) override;
  void SetConsumeCurrencyAmount(int amount) override;
  void SetMessage(const std::string& message) override;
  void DisableAllButton() override;
  void EnableAllButton() override;
  void PlayHideAnimation() override;
  void PlayShowUISound() override { Play_(GameFramework::Audio::SoundClip::ScaleUI); }
  // A different clip from the confirm sound of ConfirmTipView, which is Yes.
  void PlayYesSound() override { Play_(GameFramework::Audio::SoundClip::BestYes); }
  void PlayNoSound() override { Play_(GameFramework::Audio::SoundClip::No); }
  float GetShowAnimationDuration() const override;
  float GetHideAnimationDuration() const override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  void SetUpHook_() override;

 private:
  TipAnimationParts animation_;
  Parts parts_;
};

}  // namespace GameUI
