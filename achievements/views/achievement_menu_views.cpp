/*
 * Builds and drives the achievement window, its manual page and the object that holds idle rows.
 * The template functions create the child objects and hand their pointers to the views; setup then
 * checks those pointers, wires the clicks and sets the first visible state. A tab press plays a
 * sound and goes through the same switch that code can call directly: it changes the tab pictures
 * first and then runs the action registered for that tab. Registered tab actions are looked up at
 * the moment of the switch, so they may be set or replaced after setup.
 */
#include "achievements/views/achievement_menu_views.h"

#include <algorithm>
#include <string>

#include "achievements/views/achievement_content_views.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_rect.h"
#include "framework/audio/audio_clips.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"
#include "shop/views/navigation_menu_view.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::AchievementSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

namespace {

// Guards the arrays that are indexed by tab. With four tabs, 0 to 3 pass, while -1 and 4 throw
// before anything is read or changed.
void CheckTab(int index) {
  if (index < 0 || index >= AchievementMenuView::kTabs) {
    throw GameFramework::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. "
        "(Parameter 'index' Actual value was " +
        std::to_string(index) + ".)");
  }
}

}  // namespace

// Either set may be null: ShowTabLook_ then leaves out the pictures that would come from it.
void AchievementMenuView::SetWareHouses(std::shared_ptr<GameUI::SpriteWareHouse> select,
                                        std::shared_ptr<GameUI::SpriteWareHouse> unSelect) {
  selectWareHouse_ = std::move(select);
  unSelectWareHouse_ = std::move(unSelect);
}

// SetRectTransform and SetParts must have run before this. The checks come first because the code
// below dereferences the parts without testing them again.
void AchievementMenuView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.navigationMenuView);
  ObjectChecker::CheckNull(parts_.manualButton);
  ObjectChecker::CheckNull(parts_.contentRoot);
  ObjectChecker::CheckNull(parts_.scrollRect);
  for (auto* hint : parts_.newAchievementHints) ObjectChecker::CheckNull(hint);
  parts_.navigationMenuView->SetUp();
  parts_.manualButton->SetUp();
  // A repeated setup starts from an empty list, so the list holds one subscription per tab.
  tabClicks_.clear();
  for (int i = 0; i < kTabs; ++i) {
    // The index is captured by value, so each closure keeps its own tab number after the loop
    // ends. The action itself is not captured; SwitchToBookmark reads it from tabActions_ at click
    // time.
    onClickBookMarks_[i] = [this, i] {
      PlayClickButtonSound();
      SwitchToBookmark(static_cast<AchievementBookmarkType>(i));
    };
    tabClicks_.push_back(
        parts_.navigationMenuView->RegisterOnClickOfTabButton(i, [this, i] { onClickBookMarks_[i](); }));
  }
  for (int i = 0; i < kTabs; ++i) CloseNewAchievementHint(i);
}

// Only stores the action and makes no subscription: the click was wired in SetUpHook_. A second
// call for the same tab replaces the first action, and an empty one leaves the tab with just its
// look.
void AchievementMenuView::RegisterOnClickOfTabButton(int index, Action action) {
  CheckTab(index);
  tabActions_[index] = std::move(action);
}

// The subscription is kept in a single member, so a later registration takes the place of the
// earlier one there.
void AchievementMenuView::RegisterOnClickManualButton(Action action) {
  manualClick_ = parts_.manualButton->RegisterOnClick(std::move(action));
}

void AchievementMenuView::RegisterOnClickExitButton(Action action) {
  exitClick_ = parts_.navigationMenuView->RegisterOnClickOfCloseBtn(std::move(action));
}

// Shared access to a tab's mark for opening and closing it, so both throw on a bad index instead
// of reading past the array.
Engine::GameObject& AchievementMenuView::Hint_(int index) const {
  CheckTab(index);
  return *parts_.newAchievementHints[index];
}

void AchievementMenuView::CloseNewAchievementHint(int index) { Hint_(index).SetActive(false); }
void AchievementMenuView::OpenNewAchievementHint(int index) { Hint_(index).SetActive(true); }

// The mark objects are themselves the state; no separate flag has to be kept in step with them.
bool AchievementMenuView::HasHint() const {
  return std::any_of(parts_.newAchievementHints.begin(), parts_.newAchievementHints.end(),
                     [](const Engine::GameObject* hint) { return hint->ActiveSelf(); });
}

void AchievementMenuView::PlayClickButtonSound() { Play_(SoundClip::Icon); }
void AchievementMenuView::PlayExitButtonSound() { Play_(SoundClip::No); }
void AchievementMenuView::PlayOpenWindowSound() { Play_(SoundClip::ScaleUI); }

// Entries must not be null, as each one is dereferenced. Rows placed here earlier are not removed
// by this call.
void AchievementMenuView::SetContents(const std::vector<AchievementContentView*>& contents) {
  for (auto* content : contents) {
    content->SetParentKeepLocalPosition(parts_.contentRoot->GetGameObject().GetTransform());
  }
}

// With the minimum of 830, a requested 600 becomes 830 and a requested 1500 stays 1500.
void AchievementMenuView::SetContentHeight(float height) {
  const Engine::Vector2 size = parts_.contentRoot->SizeDelta();
  parts_.contentRoot->SetSizeDelta({size.x, std::max(height, minHeight_)});
}

void AchievementMenuView::ScrollToTop() { parts_.scrollRect->SetVerticalNormalizedPosition(1.0f); }

// Resets all the tabs before marking one, so the previously selected tab needs no tracking. The
// order matters: for index 2, tab 2 first gets its unselected picture and then the selected one on
// top.
void AchievementMenuView::ShowTabLook_(int index) {
  for (int i = 0; i < kTabs; ++i) {
    if (unSelectWareHouse_)
      parts_.navigationMenuView->SetNavButtonSprite(i, unSelectWareHouse_->GetSprite(i));
  }
  if (selectWareHouse_)
    parts_.navigationMenuView->SetNavButtonSprite(index, selectWareHouse_->GetSprite(index));
}

void AchievementMenuView::ShowDailyBookmark() { SwitchToBookmark(AchievementBookmarkType::Daily); }

// The cast accepts whatever value the enum carries, so the index is checked before it reaches the
// pictures or the actions.
void AchievementMenuView::SwitchToBookmark(AchievementBookmarkType type) {
  const int index = static_cast<int>(type);
  CheckTab(index);
  ShowTabLook_(index);
  if (tabActions_[index]) {
    // Runs a copy, because the action may register a new one for the same tab, which would
    // otherwise replace the function object while it is executing.
    const auto action = tabActions_[index];
    action();
  }
}

Engine::ObjectTemplate AchievementMenuViewTemplate() {
  return Engine::ObjectTemplate("AchievementMenuView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<AchievementMenuView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);
    AchievementMenuView::Parts parts;
    Engine::GameObject& navigation =
        IAPSystem::NavigationMenuViewTemplate(AchievementMenuView::kTabs).Instantiate(object);
    parts.navigationMenuView = navigation.GetComponent<IAPSystem::NavigationMenuView>();
    for (int i = 0; i < AchievementMenuView::kTabs; ++i) {
      // These names must match the ones the tab bar's template gives its children, since the
      // results of the lookups are used unchecked.
      Engine::GameObject* tab =
          navigation.FindChild("buttons_")->FindChild("UIButtonView" + std::to_string(i));
      Engine::GameObject& hint = tab->CreateChild("newAchievementHint_");
      hint.AddComponent<Engine::RectTransform>();
      hint.AddComponent<Engine::UI::Text>()->SetText("New");
      parts.newAchievementHints[i] = &hint;
    }
    parts.manualButton = GameUI::CreateUIButton(object, "manualButton_");
    Engine::GameObject& scroll = object.CreateChild("scrollRect_");
    scroll.AddComponent<Engine::RectTransform>();
    parts.scrollRect = scroll.AddComponent<Engine::UI::ScrollRect>();
    Engine::GameObject& content = scroll.CreateChild("contentRoot_");
    parts.contentRoot = content.AddComponent<Engine::RectTransform>();
    // The starting height equals the view's minHeight_, so the two values should change together.
    parts.contentRoot->SetSizeDelta({900.0f, 830.0f});
    parts.scrollRect->SetContent(parts.contentRoot);
    // SetParts copies the struct, so it comes after every pointer has been filled in.
    view->SetParts(parts);
  });
}

// Leaves the page hidden, so it appears only after a call to Show.
void AchievementManualView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(closeButton_);
  closeButton_->SetUp();
  Hide();
}

void AchievementManualView::RegisterOnClickExitButtonEvent(std::function<void()> action) {
  close_ = closeButton_->RegisterOnClick(std::move(action));
}

void AchievementManualView::PlayClickExitButtonSound() { Play_(SoundClip::No); }
void AchievementManualView::PlayOpenWindowSound() { Play_(SoundClip::ScaleUI); }

Engine::ObjectTemplate AchievementManualViewTemplate() {
  return Engine::ObjectTemplate("AchievementManualView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<AchievementManualView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);
    view->SetCloseButton(GameUI::CreateUIButton(object, "closeButton_"));
  });
}

// Needs no parts beyond its rect transform, as the pool view's own setup hook is empty.
Engine::ObjectTemplate AchievementContentPoolTemplate() {
  return Engine::ObjectTemplate("AchievementContentPool", [](Engine::GameObject& object) {
    object.AddComponent<AchievementContentPool>()->SetRectTransform(
        object.AddComponent<Engine::RectTransform>());
  });
}

}  // namespace GameLogic::AchievementSystem
