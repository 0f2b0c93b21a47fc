/*
 * Flies a pooled number upwards and hides it when the move ends. Set-up creates the moving
 * handler, so the duration, Play and OnUpdate may be used only after it. Play picks the start and
 * launches the move, OnUpdate advances it, and the handler's end event leads to CloseHurtNumber.
 */
#include "ui/items/intimacy_plus_view.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "framework/animators/moving_handler.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "framework/numbers/ui_number_companions.h"
#include "framework/toolkit/object_checker.h"
#include "ui/world/effect_players.h"

namespace GameUI {

using GameFramework::ObjectChecker;

void IntimacyPlusView::SetParts(GameFramework::Numbers::UINumber* number,
                                GameFramework::Numbers::UINumberPrefix* numberPrefix,
                                AnimatorView* animatorView, std::shared_ptr<Engine::Random> random) {
  number_ = number;
  numberPrefix_ = numberPrefix;
  animatorView_ = animatorView;
  random_ = std::move(random);
}

void IntimacyPlusView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(number_);
  ObjectChecker::CheckNull(numberPrefix_);
  ObjectChecker::CheckNull(animatorView_);
  ObjectChecker::CheckNull(random_.get());
  movingHandler_ = std::make_unique<GameFramework::Animators::RectTransformMovingHandler>();
  ResetPosition();
  animatorView_->SetUp();
  number_->SetUp();
  numberPrefix_->Setup();
  Hide();
  movingHandler_->SetEasing(GameFramework::Animators::Ease::EaseOutCubic);
  // World coordinates are off because Play gives positions around the root's origin.
  movingHandler_->SetIsWorldOrdinate(false);
  movingHandler_->SetRectTransform(rectTransform_);
}

void IntimacyPlusView::ResetPosition() {
  rectTransform_->SetLocalScale({0.5f, 0.5f, 0.0f});
  rectTransform_->SetAnchoredPosition({0.0f, 0.0f});
}

void IntimacyPlusView::SetFlyingDuration(float seconds) {
  flyingDuration_ = seconds;
  movingHandler_->SetFlyingDuration(seconds);
}

void IntimacyPlusView::SetHurtNumber(int number) { number_->SetNumber(number); }

void IntimacyPlusView::Play() {
  // Registered anew on each Play; the member keeps just the latest subscription.
  moveEndSubscription_ = movingHandler_->RegisterOnMoveEnd([this] { CloseHurtNumber(); });
  animatorView_->Play("Show");
  Show();
  // With a range of -50 to 50 and a draw of 20, the number moves from (20, 0) to (20, 250).
  const Engine::Vector3 start(random_->Range(randomXRange_.x, randomXRange_.y), 0.0f, 0.0f);
  movingHandler_->SetStartPosition(start);
  movingHandler_->SetFlyingDestination(start + Engine::Vector3(0.0f, kRiseHeight, 0.0f));
  movingHandler_->Start();
  isPlay_ = true;
}

void IntimacyPlusView::OnUpdate(float deltaTime) { movingHandler_->OnUpdate(deltaTime); }

void IntimacyPlusView::CloseHurtNumber() {
  // An end event or a call that comes when nothing is playing changes nothing.
  if (!isPlay_) return;
  Hide();
  isPlay_ = false;
}

void IntimacyPlusView::Return() {
  Hide();
  // The pool must call SetReturnHelper before the first Return; otherwise the view is hidden and
  // then this throws.
  if (autoReturn_ == nullptr) {
    throw GameFramework::NullReferenceException(
        "IntimacyPlusView: returned before its pool gave it a return helper");
  }
  // Kept as the last step, since the pool may hand the view out again from here on.
  autoReturn_->ReturnToPool(this);
}

}  // namespace GameUI
