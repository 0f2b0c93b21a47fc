#include "rewards/views/treasure_open_button_view.h"

#include <string>

#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

using GameFramework::ObjectChecker;

void TreasureOpenButtonView::SetUp() {
  ObjectChecker::CheckNull(parts_.freeBtn);
  ObjectChecker::CheckNull(parts_.paymentBtn);
  ObjectChecker::CheckNull(parts_.paymentAmount);
  ObjectChecker::CheckNull(parts_.paymentTypeImage);
  parts_.freeBtn->SetUp();
  parts_.paymentBtn->SetUp();
  OpenPaymentBtn();
}

void TreasureOpenButtonView::OpenPaymentBtn() {
  parts_.paymentBtn->Show();
  parts_.freeBtn->Hide();
}

void TreasureOpenButtonView::OpenFreeBtn() {
  parts_.freeBtn->Show();
  parts_.paymentBtn->Hide();
}

void TreasureOpenButtonView::SetPaymentAmount(int amount) {
  parts_.paymentAmount->SetText(std::to_string(amount));
}

void TreasureOpenButtonView::SetPaymentSprite(const Engine::Sprite& sprite) {
  parts_.paymentTypeImage->SetSprite(sprite);
}

Engine::Subscription TreasureOpenButtonView::RegisterOnClickFreeBtn(std::function<void()> action) {
  return parts_.freeBtn->RegisterOnClick(std::move(action));
}

Engine::Subscription TreasureOpenButtonView::RegisterOnClickPaymentBtn(std::function<void()> action) {
  return parts_.paymentBtn->RegisterOnClick(std::move(action));
}

}  // namespace GameLogic::RewardSystem
