#pragma once
// Counts a shown number from an old value to a new one over a span of time: reports the values in between
// to one receiver, at a period and once more at the end, then runs an end action. One count at a time.
#include <functional>

#include "engine/container/deps.h"

namespace GameLogic::AdsSystem {

class AdditionNumberEffectHandler {
 public:
  // Replaces the receiver of the numbers; it stays set after a count ends.
  void RegisterOnNumberAddition(std::function<void(int)> action) {
    onNumberAdditionEvent_ = std::move(action);
  }
  // From startNumber to startNumber + additionNumber over performanceDuration seconds: the value so far every
  // triggerRateTime seconds (every update for 0), then exactly the end value, then onPlayFinishedEvent. A
  // count running already is replaced, its end action dropped.
  void PlayAdditionEffect(int startNumber, int additionNumber, float performanceDuration,
                          float triggerRateTime, std::function<void()> onPlayFinishedEvent);
  void OnUpdate(float deltaTime);
  // Ends a running count at once: no more numbers, no end action.
  void Stop();
  bool IsPlaying() const { return isEffectStart_; }

 private:
  int CurrentNumber_() const;
  void Report_(int number) const;

  bool isEffectStart_ = false;
  int originCoinAmount_ = 0;
  int targetCoinAmount_ = 0;
  float performanceDuration_ = 0;
  float triggerRateTime_ = 0;
  float passingEffectTime_ = 0;
  float passingTriggerEventTime_ = 0;
  std::function<void()> onPlayEffectEndEvent_;
  std::function<void(int)> onNumberAdditionEvent_;
};
ENGINE_DI_FACTORY_DECL(AdditionNumberEffectHandler)

}  // namespace GameLogic::AdsSystem
