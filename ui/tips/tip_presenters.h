#pragma once
// Presenters of the shared tips: they own showing, hiding, button gating during animations and sounds.
// Every Register replaces the previous handler.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"
#include "ui/tips/tip_view_interfaces.h"

namespace GameFramework {
class ITimeScaleConsole;
}

namespace GameUI {

// The game-wide message box.
class SimpleTipViewPresenter {
 public:
  using Inject = Engine::DI::Deps<ISimpleTipView>;
  explicit SimpleTipViewPresenter(std::shared_ptr<ISimpleTipView> simpleTipView);

  // Drops the close handler, then sets the title: register a close handler after this.
  void SetTitle(const std::string& title);
  Engine::Subscription RegisterOnClose(std::function<void()> action);
  void Open();
  // Hides without calling the close handler.
  void Close();

 private:
  void Init_();
  void OnClose_();

  Engine::ComponentHandle<ISimpleTipView> simpleTipView_;  // a scene object's view
  Engine::SingleListener<> onClose_;
  Engine::Subscription confirmSubscription_;
};
ENGINE_DI_FACTORY_DECL(SimpleTipViewPresenter)

// One-button confirmation; the button is live only between the show and the hide animation.
class ConfirmTipPresenter {
 public:
  using Inject = Engine::DI::Deps<IConfirmTipView>;
  explicit ConfirmTipPresenter(std::shared_ptr<IConfirmTipView> view);

  // Sets the message; the button then hides the tip.
  void SetTitle(const std::string& message);
  // The button runs this instead; the caller hides the tip itself.
  void RegisterOnClickConfirmButtonEvent(std::function<void()> action);
  void Show();
  void Hide();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnShowAnimationEndEvent_();
  void OnHideAnimationEndEvent_();

  Engine::ComponentHandle<IConfirmTipView> view_;  // a scene object's view
  GameFramework::Timer::EventInvoker eventInvoker_;
  Engine::Subscription confirmSubscription_;
};
ENGINE_DI_FACTORY_DECL(ConfirmTipPresenter)

// A question with a price. Confirming neither plays a sound nor hides: the caller does both when its work is
// done.
class UnlockTipPresenter {
 public:
  using Inject = Engine::DI::Deps<IUnlockTipView>;
  explicit UnlockTipPresenter(std::shared_ptr<IUnlockTipView> view);

  void SetUp();
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action);
  void SetConsumeCurrencySprite(const Engine::Sprite& sprite) { view_->SetConsumeCurrencySprite(sprite); }
  void SetConsumeCurrencyAmount(int amount) { view_->SetConsumeCurrencyAmount(amount); }
  void SetMessage(const std::string& message) { view_->SetMessage(message); }
  void Show();
  void Hide();
  void PlayYesSound() { view_->PlayYesSound(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnClickConfirmButtonEvent_() { onClickConfirmButtonEvent_(); }
  void OnClickCancelButtonEvent_();
  void EnableAllButton_() { view_->EnableAllButton(); }
  void HideView_() { view_->Hide(); }

  Engine::ComponentHandle<IUnlockTipView> view_;  // a scene object's view
  GameFramework::Timer::EventInvoker eventInvoker_;
  Engine::SingleListener<> onClickConfirmButtonEvent_;
  Engine::Subscription confirmSubscription_;
  Engine::Subscription cancelSubscription_;
};
ENGINE_DI_FACTORY_DECL(UnlockTipPresenter)

// The mini-games' leave-game question; game time stands still while it is open.
class LeaveGameDialogPresenter {
 public:
  using Inject = Engine::DI::Deps<ILeaveGameDialogView, GameFramework::ITimeScaleConsole>;
  LeaveGameDialogPresenter(std::shared_ptr<ILeaveGameDialogView> view,
                           std::shared_ptr<GameFramework::ITimeScaleConsole> timeScale);

  void SetUp();
  void Show();
  void Hide();
  Engine::Subscription RegisterOnPressYesButtonEvent(std::function<void()> action);
  Engine::Subscription RegisterOnPressNoButtonEvent(std::function<void()> action);
  void SetHeartNumber(int heartNumber);

 private:
  void StayInGame_();
  // Leaves the dialog open and time stopped until the caller hides it.
  void OnPressYesButtonEvent_();

  Engine::ComponentHandle<ILeaveGameDialogView> view_;  // a scene object's view
  std::shared_ptr<GameFramework::ITimeScaleConsole> timeScale_;
  Engine::SingleListener<> onPressYesButton_;
  Engine::SingleListener<> onPressNoButton_;
  Engine::Subscription yesSubscription_;
  Engine::Subscription noSubscription_;
};
ENGINE_DI_FACTORY_DECL(LeaveGameDialogPresenter)

}  // namespace GameUI
