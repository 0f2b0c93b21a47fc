/*
 * Builds and drives the panel of daily rewards, a row of seven docks, and the separate view for
 * the current day's reward. The templates create the objects and pass them to the views, whose
 * SetUpHook_ checks them and leaves the view hidden. The panel's dock methods take a zero-based
 * index and go through Dock_, so an index without a dock does nothing.
 */
#include "rewards/views/daily_reward_views.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

namespace {

// Sets how many docks the template makes. The panel is given the finished list, so its methods
// work from the dock count and not from this number.
constexpr int kDockCount = 7;

// Makes one dock with its children and its own animator. The index goes into the object's name
// only, so the first is DailyRewardDock0; the title a player reads comes later from
// SetDockDetails.
DailyRewardDock* MakeDock(Engine::GameObject& parent, int index) {
  Engine::GameObject& object = parent.CreateChild("DailyRewardDock" + std::to_string(index));
  object.AddComponent<Engine::RectTransform>();
  auto* dock = object.AddComponent<DailyRewardDock>();
  DailyRewardDock::Parts parts;
  parts.dayIdTitle = object.CreateChild("dayIdTitle_").AddComponent<Engine::UI::Text>();
  parts.awardImage = object.CreateChild("awardImage_").AddComponent<Engine::UI::Image>();
  parts.awardAmountText = object.CreateChild("awardAmountText_").AddComponent<Engine::UI::Text>();
  parts.shadow = &object.CreateChild("shadow_");
  parts.tick = &object.CreateChild("tick_");
  parts.tick->AddComponent<Engine::UI::Text>()->SetText("Received");
  Engine::AnimatorSettings animator;
  // PlayDockGainAnimation starts the second state by its name, "DailyGet", so the name has to stay
  // the same in both places.
  animator.layers.push_back(
      {.states = {{.name = "Idle", .length = 0.1f}, {.name = "DailyGet", .length = 0.5f}}});
  parts.gainAwardAnimator = object.AddComponent<Engine::Animator>(animator);
  dock->SetParts(parts);
  return dock;
}

}  // namespace

// The panel's hook calls this for each dock, so a dock with a missing part is noticed at set-up
// and not when its day is first filled in.
void DailyRewardDock::CheckParts() const {
  ObjectChecker::CheckNull(parts_.shadow);
  ObjectChecker::CheckNull(parts_.tick);
  ObjectChecker::CheckNull(parts_.awardAmountText);
  ObjectChecker::CheckNull(parts_.gainAwardAnimator);
  ObjectChecker::CheckNull(parts_.awardImage);
  ObjectChecker::CheckNull(parts_.dayIdTitle);
}

// Needs SetParts first. Each dock pointer is checked before CheckParts is called through it, and
// the back button before its SetUp.
void DailyRewardPanelView::SetUpHook_() {
  ObjectChecker::CheckNull(backButton_);
  for (auto* dock : dailyRewardDocks_) {
    ObjectChecker::CheckNull(dock);
    dock->CheckParts();
  }
  backButton_->SetUp();
  Hide();
}

Engine::Subscription DailyRewardPanelView::RegisterOnBackButtonClick(std::function<void()> action) {
  return backButton_->RegisterOnClick(std::move(action));
}

void DailyRewardPanelView::PlayOpenSound() { Play_(SoundClip::ScaleUI); }

void DailyRewardPanelView::PlayBackSound() { Play_(SoundClip::No); }

// The one place that checks a dock index. With seven docks 0 to 6 are valid, while -1 and 7 give
// null; the negative test has to precede the cast to an unsigned type.
DailyRewardDock* DailyRewardPanelView::Dock_(int index) const {
  if (index < 0 || index >= GetDockCount()) return nullptr;
  return dailyRewardDocks_[static_cast<std::size_t>(index)];
}

// Shadow and tick switch together, so a dock is either plain or both shaded and ticked. Passing
// false takes both away again, which lets the same docks be reused for a new round of days.
void DailyRewardPanelView::SetDockReceived(int index, bool received) {
  if (auto* dock = Dock_(index)) {
    dock->GetParts().shadow->SetActive(received);
    dock->GetParts().tick->SetActive(received);
  }
}

// Plays only while the dock and all its parents are active, so the panel has to be shown first; a
// call made earlier is dropped and not kept for later. The received marks are not changed here,
// that is SetDockReceived's part.
void DailyRewardPanelView::PlayDockGainAnimation(int index) {
  auto* dock = Dock_(index);
  if (dock && dock->GetGameObject().ActiveInHierarchy()) dock->GetParts().gainAwardAnimator->Play("DailyGet");
}

// Sets what the dock offers, not whether it was received. The amount is written as a bare number,
// so 50 reads "50" with no sign before it.
void DailyRewardPanelView::SetDockDetails(int index, const std::string& title, const Engine::Sprite& sprite,
                                          int amount) {
  if (auto* dock = Dock_(index)) {
    dock->GetParts().dayIdTitle->SetText(title);
    dock->GetParts().awardImage->SetSprite(sprite);
    dock->GetParts().awardAmountText->SetText(std::to_string(amount));
  }
}

Engine::ObjectTemplate DailyRewardPanelViewTemplate() {
  return Engine::ObjectTemplate("DailyRewardPanelView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<DailyRewardPanelView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // the panel takes the touches over the room
    auto* backButton = GameUI::CreateUIButton(object, "backButton_");
    std::vector<DailyRewardDock*> docks;
    for (int day = 0; day < kDockCount; ++day) {
      docks.push_back(MakeDock(object, day));
      // A day starts without its tick until the states say otherwise.
      docks.back()->GetParts().shadow->SetActive(false);
      docks.back()->GetParts().tick->SetActive(false);
    }
    // The docks are handed over in the order they were made, so a dock's place in the panel's list
    // equals the number in its name.
    view->SetParts(backButton, std::move(docks));
  });
}

// This view has no button of its own to set up, so the hook only checks the parts and hides the
// view.
void TodayDailyRewardView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.currentRewardImage);
  ObjectChecker::CheckNull(parts_.currentRewardText);
  ObjectChecker::CheckNull(parts_.currentRewardDayIDText);
  Hide();
}

void TodayDailyRewardView::PlayGetItemSound() { Play_(SoundClip::PetRoomGetItem); }

void TodayDailyRewardView::SetRewardSprite(const Engine::Sprite& sprite) {
  parts_.currentRewardImage->SetSprite(sprite);
}

// Takes the finished text, unlike a dock's amount, so any formatting of the number is up to the
// caller.
void TodayDailyRewardView::SetRewardText(const std::string& text) { parts_.currentRewardText->SetText(text); }

void TodayDailyRewardView::SetDayTitle(const std::string& title) {
  parts_.currentRewardDayIDText->SetText(title);
}

Engine::ObjectTemplate TodayDailyRewardViewTemplate() {
  return Engine::ObjectTemplate("TodayDailyRewardView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<TodayDailyRewardView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    // As with the panel, the cover keeps touches from reaching what lies beneath while this view
    // is open.
    Engine::UI::MakeCover(object);
    TodayDailyRewardView::Parts parts;
    parts.currentRewardDayIDText =
        object.CreateChild("currentRewardDayIDText_").AddComponent<Engine::UI::Text>();
    parts.currentRewardImage = object.CreateChild("currentRewardImage_").AddComponent<Engine::UI::Image>();
    parts.currentRewardText = object.CreateChild("currentRewardText_").AddComponent<Engine::UI::Text>();
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::RewardSystem
