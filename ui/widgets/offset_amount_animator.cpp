/*
 * Moves an offset from 0 to a signed total, driven by a repeating timer that the owner advances
 * through AddTime. Each interval runs Step_, which adds a fixed share of the total and raises the
 * change event; the last step also raises the end event.
 */
#include "ui/widgets/offset_amount_animator.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/exceptions.h"
#include "framework/timer/timers.h"

namespace GameUI {

OffSetAmountAnimator::OffSetAmountAnimator(std::shared_ptr<GameFramework::Timer::SimpleTimer> simpleTimer)
    : simpleTimer_(std::move(simpleTimer)) {}

void OffSetAmountAnimator::SetUp() {
  simpleTimer_->SetIntervalTime(increasedInterval_);
  simpleTimer_->SetIntervalEvent([this] { Step_(); });
  simpleTimer_->SetRepeat(true);
  simpleTimer_->Stop();
}

void OffSetAmountAnimator::Start() {
  isPlaying_ = true;
  currentOffsetAmount_ = 0.0f;
  simpleTimer_->Start();
}

void OffSetAmountAnimator::Stop() {
  isPlaying_ = false;
  simpleTimer_->Stop();
}

void OffSetAmountAnimator::AddTime(float dt) { simpleTimer_->AddTime(dt); }

void OffSetAmountAnimator::SetIncreasedIntervalOfPercent(float interval, float percent) {
  // Overwrites any share that SetTotalDuration worked out, so call that one afterwards.
  increasedPercent_ = percent;
  increasedInterval_ = interval;
  simpleTimer_->SetIntervalTime(interval);
}

void OffSetAmountAnimator::SetTotalDuration(float duration) {
  if (duration <= increasedInterval_) {
    throw GameFramework::ArgumentException(
        fmt::format("total duration cant smaller than interval, total duration: {}, interval{}", duration,
                    increasedInterval_));
  }
  // With an interval of 0.1 and a duration of 2, each step adds 0.05 of the total, about 20 steps.
  increasedPercent_ = increasedInterval_ / duration;
}

int OffSetAmountAnimator::GetCurrentRoundIntAmount() const {
  // The default rounding mode sends halves to the even neighbour.
  return static_cast<int>(std::nearbyint(currentOffsetAmount_));
}

void OffSetAmountAnimator::Step_() {
  // One long frame may cover steps past the end: those find the count finished and do nothing.
  if (!isPlaying_) return;
  // May pass the total before it is corrected: a total of 10 with a share of 0.4 gives 4, 8, 12,
  // then 10, and listeners hear both last values.
  currentOffsetAmount_ += totalIncreasedAmount_ * increasedPercent_;
  onIncreasedEvent_.Invoke();
  // A negative total counts downwards, so the test is reversed. A total of 0 is reached on the
  // first step.
  bool reached = totalIncreasedAmount_ > 0.0f ? currentOffsetAmount_ >= totalIncreasedAmount_
                                              : currentOffsetAmount_ <= totalIncreasedAmount_;
  if (!reached) return;
  currentOffsetAmount_ = totalIncreasedAmount_;
  onIncreasedEvent_.Invoke();
  isPlaying_ = false;
  simpleTimer_->Stop();
  onEnd_.Invoke();
}

}  // namespace GameUI
