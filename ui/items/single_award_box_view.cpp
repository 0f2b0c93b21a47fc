/*
 * Drives one treasure box by passing calls straight to the widgets held in parts_. Button clicks,
 * payment picture and amount go to treasureBoxBtn, named states go to the animator, and texts and
 * pictures go to their own widgets. The view keeps no state of its own beyond those pointers, so
 * SetParts has to supply them before SetUp or the other methods run.
 */
#include "ui/items/single_award_box_view.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "framework/animators/rotation_components.h"
#include "framework/toolkit/object_checker.h"
#include "rewards/views/treasure_open_button_view.h"

namespace GameUI {

using GameFramework::ObjectChecker;

void SingleAwardBoxView::SetUp() {
  ObjectChecker::CheckNull(parts_.treasureBoxBtn);
  parts_.treasureBoxBtn->SetUp();
}

// The subscription comes from the button view and goes to the caller; this view keeps no copy.
Engine::Subscription SingleAwardBoxView::RegisterOnClickPaymentBtnEvent(std::function<void()> action) {
  return parts_.treasureBoxBtn->RegisterOnClickPaymentBtn(std::move(action));
}

Engine::Subscription SingleAwardBoxView::RegisterOnClickFreeBtn(std::function<void()> action) {
  return parts_.treasureBoxBtn->RegisterOnClickFreeBtn(std::move(action));
}

void SingleAwardBoxView::SetPaymentSprite(const Engine::Sprite& sprite) {
  parts_.treasureBoxBtn->SetPaymentSprite(sprite);
}

void SingleAwardBoxView::SetPaymentAmount(int amount) { parts_.treasureBoxBtn->SetPaymentAmount(amount); }

void SingleAwardBoxView::OpenPaymentBtn() { parts_.treasureBoxBtn->OpenPaymentBtn(); }

void SingleAwardBoxView::OpenFreeBtn() { parts_.treasureBoxBtn->OpenFreeBtn(); }

void SingleAwardBoxView::OpenTreasureBtn() { parts_.treasureBoxBtn->Open(); }

void SingleAwardBoxView::CloseTreasureBtn() { parts_.treasureBoxBtn->Close(); }

void SingleAwardBoxView::PlayInitAnimation() { parts_.animator->Play("Init"); }

void SingleAwardBoxView::PlayOpenBoxAnimation() { parts_.animator->Play("OpenBox"); }

// Only plays the state; the unlock score, status text and buttons stay as they are.
void SingleAwardBoxView::Unlock() { parts_.animator->Play("Unlock"); }

void SingleAwardBoxView::StartRotateEffects() { parts_.rotateAwardEffects->StartAnim(); }

void SingleAwardBoxView::StopRotateEffects() { parts_.rotateAwardEffects->StopAnim(); }

// Separate from the rotation, which StartRotateEffects and StopRotateEffects control. An empty
// list does nothing; entries must not be null.
void SingleAwardBoxView::ActiveEffects(bool active) {
  for (Engine::GameObject* effect : parts_.effectsObjects) effect->SetActive(active);
}

void SingleAwardBoxView::SetAwardSprite(const Engine::Sprite& sprite) {
  parts_.awardImage->SetSprite(sprite);
}

// Plain digits with no unit, so 1500 shows as "1500".
void SingleAwardBoxView::SetAwardAmount(int amount) { parts_.awardAmount->SetText(std::to_string(amount)); }

void SingleAwardBoxView::SetUnlockScore(int score) {
  parts_.unlockScoreText->SetText(std::to_string(score) + "分");
}

void SingleAwardBoxView::SetBoxStatus(const std::string& status) { parts_.boxStatusTxt->SetText(status); }

}  // namespace GameUI
