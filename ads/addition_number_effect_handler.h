#pragma once
// A number counting up over a span of time, reported to one listener. Stand-in: it counts as the panels that
// use it expect.
#include <functional>

#include "engine/container/deps.h"

namespace GameLogic::AdsSystem {

class AdditionNumberEffectHandler {
 public:
  // Replaces the one listener of the counted values.
  void RegisterOnNumberAddition(std::function<void(int)> action) { onNumberAddition_ = std::move(action); }
  // From start to start + addition over duration seconds: the value so far every period seconds (every frame
  // for period 0), then the exact end value, then onFinished.
  void PlayAdditionEffect(int start, int addition, float duration, float period,
                          std::function<void()> onFinished);
  // Stops counting without running onFinished.
  void Stop();
  void OnUpdate(float deltaTime);
  bool IsPlaying() const { return playing_; }

 private:
  void Report_(int value) const;

  std::function<void(int)> onNumberAddition_;
  std::function<void()> onFinished_;
  bool playing_ = false;
  int start_ = 0;
  int addition_ = 0;
  float duration_ = 0;
  float period_ = 0;
  float elapsed_ = 0;
  float sinceReport_ = 0;
};
ENGINE_DI_FACTORY_DECL(AdditionNumberEffectHandler)

}  // namespace GameLogic::AdsSystem
