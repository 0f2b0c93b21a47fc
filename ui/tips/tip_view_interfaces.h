#pragma once
// What the shared tips' presenters need of their views; each view owns its sounds and parts.
#include <functional>
#include <string>

#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/audio/audio_clips.h"

namespace GameUI {

// A one-button message box.
class ISimpleTipView {
 public:
  virtual ~ISimpleTipView() = default;
  // Sets the confirm button's one click handler.
  virtual Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void PlaySound(GameFramework::Audio::SoundClip clip) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// A one-button confirmation with show and hide animations.
class IConfirmTipView {
 public:
  virtual ~IConfirmTipView() = default;
  virtual Engine::Subscription RegisterOnClickConfirmButtonEvent(std::function<void()> action) = 0;
  virtual void SetTitle(const std::string& message) = 0;
  virtual float GetShowAnimationDuration() const = 0;
  virtual float GetHideAnimationDuration() const = 0;
  virtual void EnableButton() = 0;
  virtual void DisableButton() = 0;
  // Plays the animator state "Hide".
  virtual void PlayHideAnimation() = 0;
  virtual void PlayShowUISound() = 0;
  virtual void PlayYesSound() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// A question with a price, yes and no, with show and hide animations.
class IUnlockTipView {
 public:
  virtual ~IUnlockTipView() = default;
  virtual Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) = 0;
  virtual void SetConsumeCurrencySprite(const Engine::Sprite& sprite) = 0;
  virtual void SetConsumeCurrencyAmount(int amount) = 0;
  virtual void SetMessage(const std::string& message) = 0;
  virtual void DisableAllButton() = 0;
  virtual void EnableAllButton() = 0;
  virtual void PlayHideAnimation() = 0;
  virtual void PlayShowUISound() = 0;
  virtual void PlayYesSound() = 0;
  virtual void PlayNoSound() = 0;
  virtual float GetShowAnimationDuration() const = 0;
  virtual float GetHideAnimationDuration() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The mini-games' leave-game question.
class ILeaveGameDialogView {
 public:
  virtual ~ILeaveGameDialogView() = default;
  // Prepares the view and hides it.
  virtual void SetUp() = 0;
  virtual Engine::Subscription RegisterOnPressYesButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnPressNoButton(std::function<void()> action) = 0;
  virtual void SetHeartNumber(const std::string& heartNumber) = 0;
  virtual void PlaySound(GameFramework::Audio::SoundClip clip) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace GameUI
