#pragma once
// The mini-games' continue question: leave the game, or add coins in the credit store. It appears after
// a delay, so that the last animations of the round can finish first.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace GameFramework::Timer {
class EventInvoker;
}  // namespace GameFramework::Timer

namespace GameUI {
class UIButtonView;
}
namespace GameLogic::GameSystem {
struct ContinueGameDialogSetting;
}

namespace GameLogic::PinBall {

class ContinueGameDialogView : public GameFramework::ScreenViewBase {
 public:
  // Either button may be missing; its press then never comes.
  void SetParts(GameUI::UIButtonView* leaveButton, GameUI::UIButtonView* addCreditButton);
  void RegisterOnPressLeaveButton(std::function<void()> action) { onPressLeaveButton_ = std::move(action); }
  void RegisterOnPressAddCreditButton(std::function<void()> action) {
    onPressAddCreditButton_ = std::move(action);
  }
  void TriggerLeaveButton() const;
  void TriggerAddCreditButton() const;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* leaveButton_ = nullptr;
  GameUI::UIButtonView* addCreditButton_ = nullptr;
  std::function<void()> onPressLeaveButton_;
  std::function<void()> onPressAddCreditButton_;
  Engine::Subscription leaveSubscription_;
  Engine::Subscription addCreditSubscription_;
};

Engine::ObjectTemplate ContinueGameDialogViewTemplate();

class ContinueGameDialogPresenter {
 public:
  using Inject = Engine::DI::Deps<ContinueGameDialogView, GameSystem::ContinueGameDialogSetting,
                                  GameFramework::Timer::EventInvoker>;
  ContinueGameDialogPresenter(std::shared_ptr<ContinueGameDialogView> view,
                              std::shared_ptr<GameSystem::ContinueGameDialogSetting> setting,
                              std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker);

  // The view hides itself.
  void SetUp();
  void RegisterOnPressLeaveButtonEvent(std::function<void()> action);
  void RegisterOnPressAddCreditButtonEvent(std::function<void()> action);
  // Shows the dialog once the setting's delay has passed in frame time.
  void DelayShowContinueGameDialog();
  void Show();
  // Also cancels a delayed show still pending.
  void Hide();
  void OnUpdate(float deltaTime);

 private:
  Engine::ComponentHandle<ContinueGameDialogView> view_;  // a scene object's view
  std::shared_ptr<GameSystem::ContinueGameDialogSetting> setting_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(ContinueGameDialogPresenter)

}  // namespace GameLogic::PinBall
