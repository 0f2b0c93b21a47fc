/*
 * Drives two animated dialogs: a message with one confirm button, and a question with two buttons,
 * a currency picture and an amount. SetParts has to come before SetUpHook_, which checks the
 * parts, sets up the buttons and hides the view; the later calls use the stored pointers without
 * checking them again. Clip lengths are merely reported: nothing here waits for an animation to
 * end or hides the view afterwards.
 */
#include "ui/tips/animated_tip_views.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

using GameFramework::ObjectChecker;

namespace {

// Both views pass this name to their animator, so each tipAnimator needs a state called exactly
// this.
constexpr const char* kHideState = "Hide";

}  // namespace

void ConfirmTipView::SetParts(const TipAnimationParts& animation, Engine::UI::Text* messageText,
                              UIButtonView* confirmButton) {
  animation_ = animation;
  messageText_ = messageText;
  confirmButton_ = confirmButton;
}

void ConfirmTipView::SetUpHook_() {
  ObjectChecker::CheckNull(animation_.tipAnimator);
  ObjectChecker::CheckNull(animation_.showAnimationClip);
  ObjectChecker::CheckNull(animation_.hideAnimationClip);
  ObjectChecker::CheckNull(messageText_);
  ObjectChecker::CheckNull(confirmButton_);
  // Comes after the checks because it already uses the button.
  confirmButton_->SetUp();
  Hide();
}

// The view keeps no subscription of its own; the caller receives it and decides how long to hold
// it.
Engine::Subscription ConfirmTipView::RegisterOnClickConfirmButtonEvent(std::function<void()> action) {
  return confirmButton_->RegisterOnClick(std::move(action));
}

void ConfirmTipView::SetTitle(const std::string& message) { messageText_->SetText(message); }

// Read from the clip itself, so a playback speed set on the animator is not reflected.
float ConfirmTipView::GetShowAnimationDuration() const { return animation_.showAnimationClip->length; }

float ConfirmTipView::GetHideAnimationDuration() const { return animation_.hideAnimationClip->length; }

void ConfirmTipView::EnableButton() { confirmButton_->OpenUIButton(); }

void ConfirmTipView::DisableButton() { confirmButton_->CloseUIButton(); }

// Hiding the view is a separate call, which the caller can time with GetHideAnimationDuration.
void ConfirmTipView::PlayHideAnimation() { animation_.tipAnimator->Play(kHideState); }

void UnlockTipView::SetParts(const TipAnimationParts& animation, const Parts& parts) {
  animation_ = animation;
  parts_ = parts;
}

// messageText is the one part left unchecked, because SetMessage copes with its absence.
void UnlockTipView::SetUpHook_() {
  ObjectChecker::CheckNull(animation_.tipAnimator);
  ObjectChecker::CheckNull(animation_.showAnimationClip);
  ObjectChecker::CheckNull(animation_.hideAnimationClip);
  ObjectChecker::CheckNull(parts_.confirmButtonView);
  ObjectChecker::CheckNull(parts_.cancelButtonView);
  ObjectChecker::CheckNull(parts_.currencyImage);
  ObjectChecker::CheckNull(parts_.currencyText);
  parts_.confirmButtonView->SetUp();
  parts_.cancelButtonView->SetUp();
  Hide();
}

Engine::Subscription UnlockTipView::RegisterOnClickConfirmButton(std::function<void()> action) {
  return parts_.confirmButtonView->RegisterOnClick(std::move(action));
}

Engine::Subscription UnlockTipView::RegisterOnClickCancelButton(std::function<void()> action) {
  return parts_.cancelButtonView->RegisterOnClick(std::move(action));
}

void UnlockTipView::SetConsumeCurrencySprite(const Engine::Sprite& sprite) {
  parts_.currencyImage->SetSprite(sprite);
}

// Shows bare decimal digits, with no grouping or currency sign: 1500 becomes "1500".
void UnlockTipView::SetConsumeCurrencyAmount(int amount) {
  parts_.currencyText->SetText(std::to_string(amount));
}

void UnlockTipView::SetMessage(const std::string& message) {
  // Without a message text the message is dropped and nothing else changes.
  if (parts_.messageText != nullptr) parts_.messageText->SetText(message);
}

void UnlockTipView::DisableAllButton() {
  parts_.confirmButtonView->CloseUIButton();
  parts_.cancelButtonView->CloseUIButton();
}

void UnlockTipView::EnableAllButton() {
  parts_.confirmButtonView->OpenUIButton();
  parts_.cancelButtonView->OpenUIButton();
}

void UnlockTipView::PlayHideAnimation() { animation_.tipAnimator->Play(kHideState); }

float UnlockTipView::GetShowAnimationDuration() const { return animation_.showAnimationClip->length; }

float UnlockTipView::GetHideAnimationDuration() const { return animation_.hideAnimationClip->length; }

}  // namespace GameUI
