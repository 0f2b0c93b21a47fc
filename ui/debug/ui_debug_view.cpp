/*
 * Builds the debug text panel and binds it into the scene's container. The template creates the
 * object tree and hands its pointers over through SetParts; SetUpHook_ then checks them and sets
 * the buttons up, so click registrations and text calls belong after both. Text changes go through
 * SetText to one text widget, and the view keeps no copy of its own. The module's two bindings
 * give marked targets the view by its class or by its interface.
 */
#include "ui/debug/ui_debug_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

using GameFramework::ObjectChecker;

void UIDebugView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.debugText_);
  ObjectChecker::CheckNull(parts_.contentTransform_);
  ObjectChecker::CheckNull(parts_.scrollBarTransform_);
  for (UIButtonView* button :
       {parts_.closeButton_, parts_.prevButton_, parts_.nextButton_, parts_.deleteLogFileButton_}) {
    ObjectChecker::CheckNull(button);
    button->SetUp();
  }
  // Writes through debugText_, so it has to stay below the null checks.
  ClearLog();
  Hide();
}

// The subscription goes to the caller and the view keeps none, so the caller decides how long to
// hold it. The other three registrations work the same way.
Engine::Subscription UIDebugView::RegisterClickPrevButtonEvent(std::function<void()> action) {
  return parts_.prevButton_->RegisterOnClick(std::move(action));
}

Engine::Subscription UIDebugView::RegisterClickNextButtonEvent(std::function<void()> action) {
  return parts_.nextButton_->RegisterOnClick(std::move(action));
}

Engine::Subscription UIDebugView::RegisterClickCloseButtonEvent(std::function<void()> action) {
  return parts_.closeButton_->RegisterOnClick(std::move(action));
}

Engine::Subscription UIDebugView::RegisterClickDeleteLogFileButtonEvent(std::function<void()> action) {
  return parts_.deleteLogFileButton_->RegisterOnClick(std::move(action));
}

void UIDebugView::SetText(const std::string& message) { parts_.debugText_->SetText(message); }

// Builds the whole text anew: with "a\n" shown, appending "b" sets "a\nb\n". The cost of one line
// therefore grows with the text already there.
void UIDebugView::AppendLine(const std::string& message) { SetText(Text() + message + "\n"); }

const std::string& UIDebugView::Text() const { return parts_.debugText_->GetText(); }

// Moves the content back to its origin without touching the text.
void UIDebugView::ResetContentRect() { parts_.contentTransform_->SetAnchoredPosition(Engine::Vector2(0, 0)); }

Engine::ObjectTemplate UIDebugViewTemplate() {
  return Engine::ObjectTemplate("UIDebugView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<UIDebugView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    UIDebugView::Parts parts;
    Engine::GameObject& content = object.CreateChild("contentTransform_");
    parts.contentTransform_ = content.AddComponent<Engine::RectTransform>();
    // The text is a child of the content object, so ResetContentRect moves it by moving its
    // parent.
    parts.debugText_ = content.CreateChild("debugText_").AddComponent<Engine::UI::Text>();
    parts.scrollBarTransform_ =
        object.CreateChild("scrollBarTransform_").AddComponent<Engine::RectTransform>();
    parts.closeButton_ = CreateUIButton(object, "closeButton_");
    parts.prevButton_ = CreateUIButton(object, "prevButton_");
    parts.nextButton_ = CreateUIButton(object, "nextButton_");
    parts.deleteLogFileButton_ = CreateUIButton(object, "deleteLogFileButton_");
    // SetParts copies the struct, so each pointer has to be filled in before this call.
    view->SetParts(parts);
  });
}

// uiDebugView_ must have been set through SetUIDebugView by now. Both view bindings carry the same
// marker condition, which keeps them apart from the ads instance.
void GameLogicDebugModule::Load() {
  ToSameTemplate(kernel_->Bind<UIDebugView>(), uiDebugView_)
      .WhenTargetHas<Logging::GameLogicUIDebugView>()
      .InSingletonScope();
  ToSameTemplate(kernel_->Bind<Logging::IUIDebugView>(), uiDebugView_)
      .WhenTargetHas<Logging::GameLogicUIDebugView>()
      .InSingletonScope();
  kernel_->Bind<Logging::LogUiDebugPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameUI
