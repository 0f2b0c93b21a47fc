/*
 * Builds the hot-key panel and its openers from templates, and turns each registered command into
 * a labelled button that runs it. A template adds the components and passes their pointers to the
 * view through SetParts; set-up then checks them, so the parts must be given first. The opener and
 * the panel hold their own click subscriptions, except the back button's, which goes to the
 * caller.
 */
#include "ui/hotkeys/hot_key_views.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/toolkit/object_checker.h"
#include "ui/hotkeys/hot_key_commands.h"

namespace GameUI {

using GameFramework::ObjectChecker;

void HotKeyButtonView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(uiButtonView_);
  uiButtonView_->SetUp();
  Show();
}

// click_ has room for one subscription, so a later registration takes the place of the earlier
// one.
void HotKeyButtonView::RegisterOnClick(std::function<void()> show) {
  click_ = uiButtonView_->RegisterOnClick(std::move(show));
}

// The label is checked here because RegisterHotKeyCommand sets the text before it sets the button
// up.
void HotKeyCommandButtonView::SetText(const std::string& text) {
  ObjectChecker::CheckNull(hotKeyText_);
  hotKeyText_->SetText(text);
}

void HotKeyUIView::SetParts(UIButtonView* backButton, Engine::Transform* buttonDock,
                            Engine::ObjectTemplate hotKeyButton) {
  backButton_ = backButton;
  buttonDock_ = buttonDock;
  hotKeyButton_ = std::move(hotKeyButton);
}

void HotKeyUIView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(backButton_);
  ObjectChecker::CheckNull(buttonDock_);
  backButton_->SetUp();
  Hide();
}

// The caller must keep the returned subscription; HotKeyPanelPresenter stores it for its own
// lifetime.
Engine::Subscription HotKeyUIView::RegisterOnBackButtonEvent(std::function<void()> action) {
  return backButton_->RegisterOnClick(std::move(action));
}

void HotKeyUIView::RegisterHotKeyCommand(std::shared_ptr<BaseHotKeyCommand> command) {
  // At the dock's origin: the dock lays its buttons out.
  Engine::GameObject& copy = hotKeyButton_.Instantiate(buttonDock_->GetGameObject());
  // The suffix is the number of commands registered so far: the first button ends in 0, the third
  // in 2.
  copy.SetName("HotKeyCommandButtonView" + std::to_string(commandClicks_.size()));
  auto* button = copy.GetComponent<HotKeyCommandButtonView>();
  ObjectChecker::CheckNull(button);
  // The name is read once, so a command must be named before it is registered.
  button->SetText(command->GetHotKeyName());
  button->SetUp();
  // The lambda shares ownership of the command, keeping it alive for the button. Clicks during an
  // unfinished run reach Execute and are ignored there.
  commandClicks_.push_back(button->RegisterOnClick([command] { command->Execute(); }));
}

namespace {

Engine::ObjectTemplate HotKeyCommandButtonTemplate() {
  return Engine::ObjectTemplate("HotKeyCommandButtonView", [](Engine::GameObject& object) {
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<Engine::UI::Button>();
    object.AddComponent<Engine::UI::Image>();
    auto* view = object.AddComponent<HotKeyCommandButtonView>();
    view->SetParts(object.CreateChild("hotKeyText_").AddComponent<Engine::UI::Text>());
  });
}

}  // namespace

Engine::ObjectTemplate HotKeyButtonViewTemplate() {
  return Engine::ObjectTemplate("HotKeyButtonView", [](Engine::GameObject& object) {
    object.AddComponent<DoNotUsingHotKeyButtonView>()->SetRectTransform(
        object.AddComponent<Engine::RectTransform>());
  });
}

// Uses the same object name as the inert template, so the two can be swapped without a change of
// name.
Engine::ObjectTemplate WorkingHotKeyButtonViewTemplate() {
  return Engine::ObjectTemplate("HotKeyButtonView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<HotKeyButtonView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(CreateUIButton(object, "uiButtonView_"));
  });
}

Engine::ObjectTemplate HotKeyUIViewTemplate() {
  return Engine::ObjectTemplate("HotKeyUIView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<HotKeyUIView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    // A child of its own for the command buttons, which keeps them apart from the back button.
    Engine::GameObject& dock = object.CreateChild("buttonDock_");
    view->SetParts(CreateUIButton(object, "backButton_"), dock.AddComponent<Engine::RectTransform>(),
                   HotKeyCommandButtonTemplate());
  });
}

}  // namespace GameUI
