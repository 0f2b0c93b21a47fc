/*
 * Implements the dialog views behind the message box, the leave-game question and the item-use
 * question. Set-up prepares the buttons and hides the view. The first two views relay clicks
 * through listeners of their own and accept missing parts, while the item-use view requires every
 * part and registers handlers on its buttons directly.
 */
#include "ui/tips/tip_views.h"

#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

using GameFramework::ObjectChecker;

void SoundingView::Play_(GameFramework::Audio::SoundClip clip) const {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(clip);
}

void SimpleTipView::SetParts(UIButtonView* confirmBtn, Engine::UI::Text* title) {
  confirmBtn_ = confirmBtn;
  title_ = title;
}

// Wires the button only if SetParts has already supplied it; a button given after set-up stays
// unconnected.
void SimpleTipView::SetUpHook_() {
  if (confirmBtn_ != nullptr) {
    confirmBtn_->SetUp();
    // The click looks up onConfirm_ when it happens, so a presenter may register or replace its
    // handler before or after set-up.
    confirmSubscription_ = confirmBtn_->RegisterOnClick([this] { onConfirm_(); });
  }
  Hide();
}

void SimpleTipView::SetTitle(const std::string& title) {
  if (title_ != nullptr) title_->SetText(title);
}

void LeaveGameDialogView::SetParts(Engine::UI::Text* heartNumberText, UIButtonView* yesButton,
                                   UIButtonView* noButton) {
  heartNumberText_ = heartNumberText;
  yesButton_ = yesButton;
  noButton_ = noButton;
}

void LeaveGameDialogView::SetUpHook_() {
  // Each button is tested separately, so a dialog with only one of them still works. The triggers
  // can also be called directly when there is none.
  if (yesButton_ != nullptr) {
    yesButton_->SetUp();
    yesSubscription_ = yesButton_->RegisterOnClick([this] { TriggerYesButton(); });
  }
  if (noButton_ != nullptr) {
    noButton_->SetUp();
    noSubscription_ = noButton_->RegisterOnClick([this] { TriggerNoButton(); });
  }
  Hide();
}

void LeaveGameDialogView::SetHeartNumber(const std::string& heartNumber) {
  if (heartNumberText_ != nullptr) heartNumberText_->SetText(heartNumber);
}

void ItemUsedTipView::SetUpHook_() {
  // Unlike the two views above, this one checks all its parts, because its setters use them
  // without a null test.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.titleTxt);
  ObjectChecker::CheckNull(parts_.itemName);
  ObjectChecker::CheckNull(parts_.descriptionTxt);
  ObjectChecker::CheckNull(parts_.itemImg);
  ObjectChecker::CheckNull(parts_.confirmBtn);
  ObjectChecker::CheckNull(parts_.cancelBtn);
  parts_.confirmBtn->SetUp();
  parts_.cancelBtn->SetUp();
  Hide();
}

void ItemUsedTipView::SetTitle(const std::string& title) { parts_.titleTxt->SetText(title); }

void ItemUsedTipView::SetItemName(const std::string& name) { parts_.itemName->SetText(name); }

void ItemUsedTipView::SetDescription(const std::string& description) {
  parts_.descriptionTxt->SetText(description);
}

void ItemUsedTipView::SetItemSprite(const Engine::Sprite& sprite) { parts_.itemImg->SetSprite(sprite); }

Engine::Subscription ItemUsedTipView::RegisterOnClickConfirmBtn(std::function<void()> action) {
  return parts_.confirmBtn->RegisterOnClick(std::move(action));
}

Engine::Subscription ItemUsedTipView::RegisterOnClickCancelBtn(std::function<void()> action) {
  return parts_.cancelBtn->RegisterOnClick(std::move(action));
}

// Clears the title and description only; the item name and picture keep their last values until
// they are set again.
void ItemUsedTipView::ClearContents() {
  SetTitle("");
  SetDescription("");
}

}  // namespace GameUI
