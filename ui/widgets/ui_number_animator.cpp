/*
 * Shows an integer that counts from a base, initNumber_, to targetNumber_ by adding the animator's
 * running offset to the base. The base moves only when a number is set directly, which is also how
 * a finished count settles. SetUpHook_ has to run first, since it finds the number component and
 * creates the animator that the other methods use.
 */
#include "ui/widgets/ui_number_animator.h"

#include "engine/core/game_object.h"
#include "framework/numbers/ui_number.h"
#include "framework/timer/timers.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/offset_amount_animator.h"

namespace GameUI {

// Defined here because the header only forward-declares OffSetAmountAnimator, and unique_ptr needs
// the complete type to delete it.
UINumberAnimator::UINumberAnimator() = default;
UINumberAnimator::~UINumberAnimator() = default;

void UINumberAnimator::SetUpHook_() {
  timer_ = std::make_shared<GameFramework::Timer::SimpleTimer>();
  animator_ = std::make_unique<OffSetAmountAnimator>(timer_);
  number_ = GetGameObject().GetComponent<GameFramework::Numbers::UINumber>();
  GameFramework::ObjectChecker::CheckNull(number_);
  number_->SetUp();
  animator_->SetUp();
  animator_->SetIncreasedIntervalOfPercent(kOffsetInterval, kOffsetPercentage);
  animator_->SetTotalDuration(kTotalIncreasedDuration);
  onChange_ = animator_->RegisterOnOffsetValueChangedEvent([this] { ShowCurrentOffset_(); });
}

void UINumberAnimator::ShowCurrentOffset_() {
  number_->SetNumber(initNumber_ + animator_->GetCurrentRoundIntAmount());
}

void UINumberAnimator::SetNumberWithoutAnimation(int number) {
  initNumber_ = number;
  targetNumber_ = number;
  number_->SetNumber(targetNumber_);
  initNumber_ = targetNumber_;
}

void UINumberAnimator::SetNumberWithIncreasingAnimation(int number, float /*delayDuration*/) {
  const int offset = number - initNumber_;
  if (offset >= 1) {
    StartAnimation_(number, offset);
  } else {
    SetNumberWithoutAnimation(number);
  }
}

void UINumberAnimator::SetNumberWithDecreasingAnimation(int number) {
  const int offset = number - initNumber_;
  // A target of 0 skips the animation, so going from 0 to -5 is shown at once.
  if (targetNumber_ != 0 && offset < 0) {
    StartAnimation_(number, offset);
  } else {
    SetNumberWithoutAnimation(number);
  }
}

void UINumberAnimator::StartAnimation_(int number, int offset) {
  if (animator_->IsPlaying()) {
    // The count under way ends at its target at once; the new one starts from there.
    SetNumberWithoutAnimation(targetNumber_);
    animator_->Stop();
    // The base has just moved, so the offset passed in is stale: in a count from 10 to 30, a call
    // for 50 arrives with 40 and continues from 30 with 20.
    offset = number - initNumber_;
  }
  targetNumber_ = number;
  animator_->SetTotalIncreasedAmount(static_cast<float>(offset));
  // Reads targetNumber_ when the count ends, landing on the exact target and making it the next
  // base.
  onEnd_ = animator_->RegisterOnIncreasedEnd([this] { SetNumberWithoutAnimation(targetNumber_); });
  animator_->Start();
}

void UINumberAnimator::AddTime(float dt) { animator_->AddTime(dt); }

void UINumberAnimator::SetTotalIncreasedDuration(float seconds) { animator_->SetTotalDuration(seconds); }

}  // namespace GameUI
