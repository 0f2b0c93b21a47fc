/*
 * Turns elapsed time into alternating on and off events, and walks an index through a list of lamp
 * settings. Flasher lets a repeating timer call InvokeOnFlash, counts the toggles against a total
 * worked out at Start, and stops itself when the total is reached; a duration changed during a run
 * counts from the next Start. LampFlashingContent keeps no time: its caller moves the index and
 * reacts to the progress and end events.
 */
#include "slotgame/animation/flasher.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/timer/timers.h"

// For 1.1 s at an interval of 0.25 s the quotient 4.4 gives 4 toggles: on, off, on, off. The
// interval is not checked here; Initial calls this only with one above 0.
int FlashCountProducer::GetFlashCounts(float interval, float duration) const {
  const float counts = duration / interval;
  return static_cast<int>(std::floor(counts));
}

Flasher::Flasher() : simpleTimer_(std::make_unique<GameFramework::Timer::SimpleTimer>()) {
  simpleTimer_->SetRepeat(true);
}

// Defined here because the header only forward-declares SimpleTimer, and unique_ptr needs the full
// type to delete it.
Flasher::~Flasher() = default;

void Flasher::SetInterval(float interval) {
  // Written as a negation so that NaN is refused too.
  if (!(interval > 0.0f)) {
    throw GameFramework::ArgumentException(
        fmt::format("flash interval must be above 0, interval: {}", interval));
  }
  flashInterval_ = interval;
  simpleTimer_->SetIntervalTime(interval);
}

void Flasher::Initial() {
  isReachDuration_ = false;
  simpleTimer_->Stop();
  totalTriggerCounts_ =
      flashInterval_ > 0.0f ? flashCountProducer_.GetFlashCounts(flashInterval_, flashDuration_) : 0;
  currentTriggerCount_ = 0;
  simpleTimer_->SetIntervalEvent([this] { InvokeOnFlash(); });
  simpleTimer_->Initial();
}

void Flasher::Start() {
  Initial();
  simpleTimer_->Start();
}

void Flasher::Stop() { simpleTimer_->Stop(); }

void Flasher::AddTime(float deltaTime) { simpleTimer_->AddTime(deltaTime); }

void Flasher::InvokeOnFlash() {
  if (isReachDuration_) return;
  flashEvents_[static_cast<std::size_t>(currentTriggerCount_ % 2)].Invoke();
  ++currentTriggerCount_;
  CheckAndInvokeOnEnd();
}

void Flasher::CheckAndInvokeOnEnd() {
  if (currentTriggerCount_ < totalTriggerCounts_) return;
  // The run is closed before the listener is called, so a listener may call Start without the new
  // run being marked as ended.
  isReachDuration_ = true;
  simpleTimer_->Stop();
  onEnd_.Invoke();
}

ENGINE_DI_FACTORY(Flasher)

namespace GameLogic::AnimationSystem::Animator {

const LampFlashingSetting& LampFlashingContent::GetCurrentFlashSetting() const {
  if (currentFlashIndex_ < 0 || currentFlashIndex_ >= static_cast<int>(settings_.size())) {
    throw GameFramework::IndexOutOfRangeException(fmt::format(
        "flash setting index out of range: {}, settings: {}", currentFlashIndex_, settings_.size()));
  }
  return settings_[static_cast<std::size_t>(currentFlashIndex_)];
}

// Still answers once the index is past the end: with 3 settings and index 3 it returns the last
// one, at index 2.
std::optional<LampFlashingSetting> LampFlashingContent::GetPreviousSetting() const {
  const int previous = currentFlashIndex_ - 1;
  if (previous < 0 || previous >= static_cast<int>(settings_.size())) return std::nullopt;
  return settings_[static_cast<std::size_t>(previous)];
}

void LampFlashingContent::ProgressNextFlashing() {
  // The index moves first, so a progress listener already reads the new setting.
  ++currentFlashIndex_;
  ProgressNext();
}

// Reports on the current index without moving it: after Init it announces the first setting, or
// the end at once if the list is empty.
void LampFlashingContent::ProgressNext() {
  if (currentFlashIndex_ < static_cast<int>(settings_.size()))
    onProgress_.Invoke();
  else
    onEnd_.Invoke();
}

ENGINE_DI_FACTORY(LampFlashingContent)

}  // namespace GameLogic::AnimationSystem::Animator
