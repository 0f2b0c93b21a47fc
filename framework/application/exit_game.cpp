/*
 * Runs a modal exit dialog from button click to quit or close. A click goes from the button
 * through the view's single listener to the presenter, which either asks the runtime to quit or
 * tells its own cancel listener and hides the view. The template builds the view with its parts,
 * and the module binds view and presenter as singletons. The presenter's SetUp has to run before
 * the buttons have any effect.
 */
#include "framework/application/exit_game.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/selectables.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/toolkit/object_checker.h"

namespace GameFramework {

void ExitGameView::SetParts(const Parts& parts) {
  confirmButton_ = parts.confirmButton;
  cancelButton_ = parts.cancelButton;
  textContent_ = parts.textContent;
}

void ExitGameView::SetTextContent(const std::string& text) {
  ObjectChecker::CheckNull(textContent_);
  textContent_->SetText(text);
}

// The buttons belong to this view's object, so their listeners never outlive it.
void ExitGameView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(confirmButton_);
  ObjectChecker::CheckNull(cancelButton_);
  ObjectChecker::CheckNull(textContent_);
  // The button listeners look up the registered action only at click time, so an action can be
  // registered or replaced later without touching the buttons.
  confirmButton_->OnClick().AddListener([this] { onConfirm_.Invoke(); });
  cancelButton_->OnClick().AddListener([this] { onCancel_.Invoke(); });
  // The dialog starts hidden and stays so until Show is called.
  Hide();
}

ExitGamePresenter::ExitGamePresenter(std::shared_ptr<IExitGameView> exitGameView,
                                     std::shared_ptr<LocalizationTextHandler> localizationTextHandler,
                                     std::shared_ptr<Engine::Runtime> runtime)
    : exitGameView_(Engine::ComponentHandle<IExitGameView>::From(std::move(exitGameView))),
      localizationTextHandler_(std::move(localizationTextHandler)),
      runtime_(std::move(runtime)) {}

void ExitGamePresenter::SetUp() {
  // Both lambdas capture this, so the returned subscriptions are kept as members to tie the
  // registrations to the presenter's lifetime.
  cancelSubscription_ = exitGameView_->RegisterClickCancelButtonEvent([this] { ClickCancelButtonEvent_(); });
  confirmSubscription_ =
      exitGameView_->RegisterClickConfirmButtonEvent([this] { ClickConfirmButtonEvent_(); });
  exitGameView_->SetTextContent(localizationTextHandler_->GetTextByKey("ExitGame"));
}

void ExitGamePresenter::ClickCancelButtonEvent_() {
  // The outside listener runs while the dialog is still showing; a Show call made inside it would
  // be undone by the Hide that follows.
  clickCancelButtonEvent_.Invoke();
  exitGameView_->Hide();
}

void ExitGamePresenter::ClickConfirmButtonEvent_() { runtime_->RequestQuit(); }

Engine::ObjectTemplate ExitGameViewTemplate() {
  return Engine::ObjectTemplate("ExitGameView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ExitGameView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    ExitGameView::Parts parts;
    parts.textContent = object.CreateChild("textContent_").AddComponent<Engine::UI::Text>();
    parts.confirmButton = object.CreateChild("confirmButton_").AddComponent<Engine::UI::Button>();
    parts.cancelButton = object.CreateChild("cancelButton_").AddComponent<Engine::UI::Button>();
    // The parts have to be handed over before SetUpHook_ runs, since it checks each one and
    // attaches to the buttons.
    view->SetParts(parts);
  });
}

void ExitGameModule::Load() {
  kernel_->Bind<ExitGamePresenter>().ToSelf().InSingletonScope();
  // SetExitGameView must be called before Load, because the binding is made from the template held
  // at this moment.
  ToTemplate(kernel_->Bind<IExitGameView>(), exitGameView_).InSingletonScope();
}

ENGINE_DI_FACTORY(ExitGamePresenter)

}  // namespace GameFramework
