/*
 * Moves a number from its start to its target in step with the time passed to OnUpdate. Starting a
 * count resets both clocks, one for the whole run and one for the gap between reports; OnUpdate
 * advances them and sends values to the registered receiver.
 */
#include "ads/addition_number_effect_handler.h"

#include <algorithm>

#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

void AdditionNumberEffectHandler::PlayAdditionEffect(int startNumber, int additionNumber,
                                                     float performanceDuration, float triggerRateTime,
                                                     std::function<void()> onPlayFinishedEvent) {
  onPlayEffectEndEvent_ = std::move(onPlayFinishedEvent);
  passingEffectTime_ = 0;
  passingTriggerEventTime_ = 0;
  performanceDuration_ = performanceDuration;
  triggerRateTime_ = triggerRateTime;
  originCoinAmount_ = startNumber;
  targetCoinAmount_ = startNumber + additionNumber;
  isEffectStart_ = true;
}

void AdditionNumberEffectHandler::Stop() {
  isEffectStart_ = false;
  onPlayEffectEndEvent_ = nullptr;
}

void AdditionNumberEffectHandler::OnUpdate(float deltaTime) {
  if (!isEffectStart_) return;
  passingEffectTime_ += deltaTime;
  // Tested before the periodic report, so the last update sends the target once and no in-between
  // value.
  if (passingEffectTime_ >= performanceDuration_) {
    isEffectStart_ = false;
    Report_(targetCoinAmount_);
    // The end action may start the next count.
    auto finished = std::move(onPlayEffectEndEvent_);
    // A moved-from function has an unspecified state, so it is cleared, and before the call, which
    // may store a new end action here.
    onPlayEffectEndEvent_ = nullptr;
    if (finished) finished();
    return;
  }
  passingTriggerEventTime_ += deltaTime;
  if (passingTriggerEventTime_ < triggerRateTime_) return;
  Report_(CurrentNumber_());
  // Restarts from zero without carrying the excess: at a period of 0.25 and updates of 0.2,
  // reports come every 0.4 seconds.
  passingTriggerEventTime_ = 0;
}

int AdditionNumberEffectHandler::CurrentNumber_() const {
  // A duration of 0 or less has ended at its first update (above), so the division is safe here.
  const float t = std::clamp(passingEffectTime_ / performanceDuration_, 0.0f, 1.0f);
  const float value =
      static_cast<float>(originCoinAmount_) + static_cast<float>(targetCoinAmount_ - originCoinAmount_) * t;
  // The cast drops the fraction: from 100 to 150, a quarter of the way is 112.5 and gives 112.
  return static_cast<int>(value);
}

void AdditionNumberEffectHandler::Report_(int number) const {
  if (onNumberAdditionEvent_) onNumberAdditionEvent_(number);
}

ENGINE_DI_FACTORY(AdditionNumberEffectHandler)

}  // namespace GameLogic::AdsSystem
