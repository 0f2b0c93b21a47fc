/*
 * Builds and drives a modal question with a title, two pictures and two buttons. The template
 * fills Parts with the components it creates and passes them to the view, set-up checks them and
 * prepares the buttons, and the setters and click registrations then forward to the parts
 * directly. The parts have to be in place before set-up runs.
 */
#include "ui/tips/specify_tip_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

void SpecifyTipView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  // A new required part needs a line here as well as in Parts and the template, because the
  // setters use the pointers untested.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.titleText_);
  ObjectChecker::CheckNull(parts_.leftImage_);
  ObjectChecker::CheckNull(parts_.rightImage_);
  ObjectChecker::CheckNull(parts_.confirmButton_);
  ObjectChecker::CheckNull(parts_.cancelButton_);
  parts_.confirmButton_->SetUp();
  parts_.cancelButton_->SetUp();
  Hide();
}

void SpecifyTipView::SetTitle(const std::string& title) { parts_.titleText_->SetText(title); }
void SpecifyTipView::SetLeftItemSprite(const Engine::Sprite& sprite) { parts_.leftImage_->SetSprite(sprite); }
void SpecifyTipView::SetRightItemSprite(const Engine::Sprite& sprite) {
  parts_.rightImage_->SetSprite(sprite);
}

// The view adds no behaviour to a click: hiding the tip or playing a sound is left to the
// registered handler.
Engine::Subscription SpecifyTipView::RegisterOnClickConfirmButton(std::function<void()> action) {
  return parts_.confirmButton_->RegisterOnClick(std::move(action));
}

Engine::Subscription SpecifyTipView::RegisterOnClickCancelButton(std::function<void()> action) {
  return parts_.cancelButton_->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate SpecifyTipViewTemplate() {
  return Engine::ObjectTemplate("SpecifyTipView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SpecifyTipView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    SpecifyTipView::Parts parts;
    parts.titleText_ = object.CreateChild("titleText_").AddComponent<Engine::UI::Text>();
    parts.leftImage_ = object.CreateChild("leftImage_").AddComponent<Engine::UI::Image>();
    parts.rightImage_ = object.CreateChild("rightImage_").AddComponent<Engine::UI::Image>();
    parts.confirmButton_ = CreateUIButton(object, "confirmButton_");
    parts.cancelButton_ = CreateUIButton(object, "cancelButton_");
    // Handed over last, once all five pointers are filled, because SetParts takes a copy and later
    // changes to the local would not reach the view.
    view->SetParts(parts);
  });
}

}  // namespace GameUI
