/*
 * Asks whether to leave or to add credit. The view turns button clicks into calls of two stored
 * actions, and the presenter adds a delayed show on top of it. That delay runs on the time passed
 * in through OnUpdate. Actions may be registered before or after SetUp, because they are looked up
 * at the moment of the press.
 */
#include "pinball/continue_game_dialog.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/hit_test.h"
#include "framework/timer/action.h"
#include "framework/timer/time_event.h"
#include "slotgame/shell/little_game_dialogs.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PinBall {

void ContinueGameDialogView::SetParts(GameUI::UIButtonView* leaveButton,
                                      GameUI::UIButtonView* addCreditButton) {
  leaveButton_ = leaveButton;
  addCreditButton_ = addCreditButton;
}

void ContinueGameDialogView::SetUpHook_() {
  if (leaveButton_ != nullptr) {
    leaveButton_->SetUp();
    // The click goes through the trigger method instead of a copy of the action, so an action
    // registered or replaced later still takes effect.
    leaveSubscription_ = leaveButton_->RegisterOnClick([this] { TriggerLeaveButton(); });
  }
  if (addCreditButton_ != nullptr) {
    addCreditButton_->SetUp();
    addCreditSubscription_ = addCreditButton_->RegisterOnClick([this] { TriggerAddCreditButton(); });
  }
  // Runs even when both buttons are missing, so the dialog starts hidden in every case.
  Hide();
}

void ContinueGameDialogView::TriggerLeaveButton() const {
  // Calling an empty std::function throws, so a press with no action registered does nothing.
  if (onPressLeaveButton_) onPressLeaveButton_();
}

void ContinueGameDialogView::TriggerAddCreditButton() const {
  if (onPressAddCreditButton_) onPressAddCreditButton_();
}

Engine::ObjectTemplate ContinueGameDialogViewTemplate() {
  return Engine::ObjectTemplate("ContinueGameDialogView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ContinueGameDialogView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    // Both arguments have the same type, so a swap would compile and exchange the two answers:
    // leave comes first, add credit second.
    view->SetParts(GameUI::CreateUIButton(object, "leaveButton_"),
                   GameUI::CreateUIButton(object, "addCreditButton_"));
  });
}

ContinueGameDialogPresenter::ContinueGameDialogPresenter(
    std::shared_ptr<ContinueGameDialogView> view,
    std::shared_ptr<GameSystem::ContinueGameDialogSetting> setting,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
    : view_(Engine::ComponentHandle<ContinueGameDialogView>::From(std::move(view))),
      setting_(std::move(setting)),
      eventInvoker_(std::move(eventInvoker)) {}

void ContinueGameDialogPresenter::SetUp() { view_->SetUp(); }

// The view holds one action per button, so a second registration replaces the first.
void ContinueGameDialogPresenter::RegisterOnPressLeaveButtonEvent(std::function<void()> action) {
  view_->RegisterOnPressLeaveButton(std::move(action));
}

void ContinueGameDialogPresenter::RegisterOnPressAddCreditButtonEvent(std::function<void()> action) {
  view_->RegisterOnPressAddCreditButton(std::move(action));
}

void ContinueGameDialogPresenter::DelayShowContinueGameDialog() {
  // The action is made from the method and this object. Hide makes it the same way, which is how
  // the cancel finds the pending call.
  eventInvoker_->Invoke(GameFramework::Timer::Action::Of<&ContinueGameDialogPresenter::Show>(this),
                        setting_->delayShowContinueGameDialogTime_);
}

void ContinueGameDialogPresenter::Show() { view_->Show(); }

void ContinueGameDialogPresenter::Hide() {
  // A game that hides the question has left it or reset: a show still pending would open it later elsewhere.
  eventInvoker_->CancelInvoke(GameFramework::Timer::Action::Of<&ContinueGameDialogPresenter::Show>(this));
  view_->Hide();
}

void ContinueGameDialogPresenter::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(ContinueGameDialogPresenter)

}  // namespace GameLogic::PinBall
