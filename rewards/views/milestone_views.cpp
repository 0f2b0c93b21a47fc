/*
 * Builds the milestone panel, its manual page and three small pieces as object templates, and
 * prepares the two screens for use. A template's function creates the child objects and hands
 * their pointers to the view; the set-up hook then checks the pointers, sets up the buttons and
 * hides the screen. The click and count methods use those pointers without a check of their own,
 * so they rely on that order.
 */
#include "rewards/views/milestone_views.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_rect.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

using GameFramework::ObjectChecker;

// The checks come first because the lines after them dereference the buttons. Hiding comes last,
// so the panel starts out of sight until Show() is called.
void MileStoneView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.content);
  ObjectChecker::CheckNull(parts_.closeBtn);
  ObjectChecker::CheckNull(parts_.manualButton);
  ObjectChecker::CheckNull(parts_.scrollRect);
  ObjectChecker::CheckNull(parts_.maskRectTransform);
  ObjectChecker::CheckNull(parts_.contentRectTransform);
  parts_.closeBtn->SetUp();
  parts_.manualButton->SetUp();
  Hide();
}

// Counts the direct children of the content object, not their descendants. It is 0 for a panel
// fresh from the template, since "content_" is created empty.
int MileStoneView::GetContentChildCount() const { return parts_.content->GetGameObject().ChildCount(); }

// The button does the bookkeeping; the caller receives its subscription and the view keeps no
// copy.
Engine::Subscription MileStoneView::RegisterOnClickCloseButton(std::function<void()> action) {
  return parts_.closeBtn->RegisterOnClick(std::move(action));
}

Engine::Subscription MileStoneView::RegisterOnClickManualButton(std::function<void()> action) {
  return parts_.manualButton->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate MileStoneViewTemplate() {
  return Engine::ObjectTemplate("MileStoneView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<MileStoneView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // the panel takes the touches around it
    MileStoneView::Parts parts;
    // The nesting is scrollRect_, then Mask, then content_, so the rows move inside the mask and
    // the mask stays inside the scroll area.
    Engine::GameObject& scroll = object.CreateChild("scrollRect_");
    parts.scrollRect = scroll.AddComponent<Engine::UI::ScrollRect>();
    Engine::GameObject& mask = scroll.CreateChild("Mask");
    parts.maskRectTransform = mask.AddComponent<Engine::RectTransform>();
    Engine::GameObject& content = mask.CreateChild("content_");
    parts.content = content.AddComponent<Engine::RectTransform>();
    // Two fields, one transform: the set-up hook checks both, so both have to be filled.
    parts.contentRectTransform = parts.content;
    // A starting size of 550 by 60 for content that has no rows yet.
    parts.content->SetSizeDelta({550.0f, 60.0f});
    // The scroll rect has to be told which transform to move; being a descendant is not what
    // connects them here.
    parts.scrollRect->SetContent(parts.content);
    parts.closeBtn = GameUI::CreateUIButton(object, "closeBtn_");
    parts.manualButton = GameUI::CreateUIButton(object, "manualButton_");
    view->SetParts(parts);
  });
}

// Same order as the panel: check, set up the button, then hide. The button pointer has to be set
// by then, which the template does.
void MileStoneManualView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(closeButton_);
  closeButton_->SetUp();
  Hide();
}

Engine::Subscription MileStoneManualView::RegisterOnClickCloseButton(std::function<void()> action) {
  return closeButton_->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate MileStoneManualViewTemplate() {
  return Engine::ObjectTemplate("MileStoneManualView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<MileStoneManualView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);
    view->SetCloseButton(GameUI::CreateUIButton(object, "closeButton_"));
  });
}

// The arrow's own component adds no members; it serves to find the object by type.
Engine::ObjectTemplate MileStoneArrowTemplate() {
  return Engine::ObjectTemplate("MileStoneArrow", [](Engine::GameObject& object) {
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<MileStoneArrow>();
  });
}

Engine::ObjectTemplate MileStoneTreasureTemplate() {
  return Engine::ObjectTemplate("MileStoneTreasure", [](Engine::GameObject& object) {
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<MileStoneTreasure>();
  });
}

Engine::ObjectTemplate MileStonePetButtonTemplate() {
  return Engine::ObjectTemplate("MileStonePetButton", [](Engine::GameObject& object) {
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<MileStonePetButton>();
  });
}

}  // namespace GameLogic::RewardSystem
