/*
 * Puts a thin presenter between the statement's logic and an abstract view, so the logic does not
 * depend on the concrete panel. Drawing calls pass straight through, except SetIntimacy, which
 * turns one pair of numbers into both a text and a bar fraction. The two clicks take different
 * routes: skip is registered directly on the view, while exit passes through the presenter's own
 * listener and needs SetUp first.
 */
#pragma once
// The result statement panel after a mini-game: what the count-up draws on it and its two buttons.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"

namespace GameLogic::PetSlotSystem {

class IGameResultStatementView {
 public:
  virtual ~IGameResultStatementView() = default;
  virtual Engine::Subscription RegisterOnClickExitButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickSkipButtonEvent(std::function<void()> action) = 0;
  virtual void SetPetSettingSprite(const Engine::Sprite& sprite) = 0;
  virtual void SetPetName(const std::string& name) = 0;
  virtual void PlayGainRoomLevelStarAnimation() = 0;
  virtual void SetGainRoomLevelStarAmount(int amount) = 0;
  virtual void SetGainYarnAmount(int amount) = 0;
  virtual void SetCurrentIntimacyMessage(int current, int needed) = 0;
  // Takes a fraction, not a percentage: the presenter passes current / needed, so 30 of 120
  // arrives as 0.25, and a needed of 0 or less arrives as 0. The presenter does not cap the value,
  // so a current above needed arrives as more than 1.
  virtual void SetProgressBar(float fraction) = 0;
  virtual void SetPetLevel(int level) = 0;
  virtual void SetIncreaseIntimacy(int amount) = 0;
  virtual void ShowExitButton() = 0;
  virtual void HideExitButton() = 0;
  virtual void ShowSkipButton() = 0;
  virtual void HideSkipButton() = 0;
  virtual void PlayYesSound() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class GameResultStatementPresenter {
 public:
  using Inject = Engine::DI::Deps<IGameResultStatementView>;
  explicit GameResultStatementPresenter(std::shared_ptr<IGameResultStatementView> view)
      : view_(std::move(view)) {}
  // The view's exit click runs the one exit listener.
  void SetUp();
  // The action can be registered before or after SetUp, but clicks reach it only once SetUp has
  // linked the view to onClickExit_.
  Engine::Subscription RegisterOnClickExitButtonEvent(std::function<void()> action) {
    return onClickExit_.Register(std::move(action));
  }
  // Works without SetUp, since the presenter keeps nothing for this click; how several listeners
  // are treated is up to the view.
  Engine::Subscription RegisterOnClickSkipButtonEvent(std::function<void()> action) {
    return view_->RegisterOnClickSkipButtonEvent(std::move(action));
  }
  void SetPetSettingSprite(const Engine::Sprite& sprite) { view_->SetPetSettingSprite(sprite); }
  void SetPetName(const std::string& name) { view_->SetPetName(name); }
  void PlayGainRoomLevelStarAnimation() { view_->PlayGainRoomLevelStarAnimation(); }
  void SetGainRoomLevelStarAmount(int amount) { view_->SetGainRoomLevelStarAmount(amount); }
  void SetGainYarnAmount(int amount) { view_->SetGainYarnAmount(amount); }
  // The text and the bar of current over needed.
  void SetIntimacy(int current, int needed);
  void SetPetLevel(int level) { view_->SetPetLevel(level); }
  void SetIncreaseIntimacy(int amount) { view_->SetIncreaseIntimacy(amount); }
  void ShowExitButton() { view_->ShowExitButton(); }
  void HideExitButton() { view_->HideExitButton(); }
  void ShowSkipButton() { view_->ShowSkipButton(); }
  void HideSkipButton() { view_->HideSkipButton(); }
  void PlayYesSound() { view_->PlayYesSound(); }
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }

 private:
  std::shared_ptr<IGameResultStatementView> view_;
  Engine::SingleListener<> onClickExit_;
  // The callback behind this handle captures this and invokes onClickExit_. Members are destroyed
  // in reverse order, so being declared last means the handle goes before the listener and the
  // view.
  Engine::Subscription viewExit_;
};
ENGINE_DI_FACTORY_DECL(GameResultStatementPresenter)

}  // namespace GameLogic::PetSlotSystem
