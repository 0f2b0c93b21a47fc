/*
 * Builds the award tip's object tree and drives its texts, picture, sounds and animations. The
 * template makes the children and hands their pointers to the view, the set-up checks them and
 * hides the tip, and callers then choose a hint, fill it in and show it.
 */
#include "rewards/milestone_tip_view.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "slotgame/shell/screen_animator.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

// Needs the parts and the rect transform from the template first. The button is set up only after
// its pointer is checked, and the tip starts hidden without the screen animator.
void MileStoneTipView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.successHint);
  ObjectChecker::CheckNull(parts_.failHint);
  ObjectChecker::CheckNull(parts_.successText);
  ObjectChecker::CheckNull(parts_.failText);
  ObjectChecker::CheckNull(parts_.awardAmount);
  ObjectChecker::CheckNull(parts_.awardImage);
  ObjectChecker::CheckNull(parts_.leaveButton);
  ObjectChecker::CheckNull(parts_.animator);
  parts_.leaveButton->SetUp();
  Hide();
}

// Exactly one hint is active after this or OpenFailHint. Each text is a child of its hint and goes
// with it, so a message can be set while its hint is inactive.
void MileStoneTipView::OpenSuccessHint() {
  parts_.successHint->SetActive(true);
  parts_.failHint->SetActive(false);
}

void MileStoneTipView::OpenFailHint() {
  parts_.successHint->SetActive(false);
  parts_.failHint->SetActive(true);
}

void MileStoneTipView::RegisterOnLeaveButtonClick(std::function<void()> close) {
  // The view keeps a single subscription, so a new registration overwrites the one held before.
  onLeave_ = parts_.leaveButton->RegisterOnClick(std::move(close));
}

void MileStoneTipView::SetSuccessHintText(const std::string& message) {
  parts_.successText->SetText(message);
}

void MileStoneTipView::SetFailHintText(const std::string& message) { parts_.failText->SetText(message); }

void MileStoneTipView::SetAwardStatus(int awardAmount, const Engine::Sprite& awardSprite) {
  // The amount is written as plain digits, 1500 as "1500". Amount and picture hang under the tip
  // itself, not under a hint, so switching hints leaves them as they are.
  parts_.awardAmount->SetText(std::to_string(awardAmount));
  parts_.awardImage->SetSprite(awardSprite);
}

// Since the animator can refuse, a caller must not take the tip as shown after this call; Show
// skips that gate.
void MileStoneTipView::ShowAnim() { screenAnimator_->ScreenShow(parts_.animator, *this); }

void MileStoneTipView::HideAnim() { screenAnimator_->ScreenHide(parts_.animator, *this); }

void MileStoneTipView::PlayOpenSuccessHintSound() { gameSoundPlayer_->Play(SoundClip::ScaleUI); }

void MileStoneTipView::PlayClickOkButtonSound() { gameSoundPlayer_->Play(SoundClip::Yes); }

void MileStoneTipView::PlayObtainAwardSound() { gameSoundPlayer_->Play(SoundClip::PetRoomGetItem); }

Engine::ObjectTemplate MileStoneTipViewTemplate() {
  return Engine::ObjectTemplate("MileStoneTipView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<MileStoneTipView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::AnimatorSettings settings;
    settings.layers.push_back(
        {.states = {{.name = "Show", .length = 0.333f}, {.name = "Hide", .length = 0.25f}}});
    MileStoneTipView::Parts parts;
    parts.animator = object.AddComponent<Engine::Animator>(settings);
    parts.successHint = &object.CreateChild("successHint_");
    parts.successText = parts.successHint->CreateChild("successText_").AddComponent<Engine::UI::Text>();
    parts.failHint = &object.CreateChild("failHint_");
    parts.failText = parts.failHint->CreateChild("failText_").AddComponent<Engine::UI::Text>();
    // Only the failure hint is switched off, so a fresh tip already stands in its success variant.
    parts.failHint->SetActive(false);
    parts.awardAmount = object.CreateChild("awardAmount_").AddComponent<Engine::UI::Text>();
    parts.awardImage = object.CreateChild("awardImage_").AddComponent<Engine::UI::Image>();
    parts.leaveButton = GameUI::CreateUIButton(object, "leaveButton_");
    // The view copies the struct, so this comes last: a pointer filled in afterwards would not
    // reach it. The pointers do not own the children.
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::RewardSystem
