#pragma once
// One leg of a moving path: from a start to an end position over a duration, then its end action.
#include <functional>

#include "engine/core/math.h"

namespace GameFramework::Timer {

class MovingSetting {
 public:
  MovingSetting() = default;
  MovingSetting(Engine::Vector3 startPosition, Engine::Vector3 endPosition, float duration, bool isWorld,
                std::function<void()> callBack)
      : startPosition_(startPosition),
        endPosition_(endPosition),
        duration_(duration),
        isWorld_(isWorld),
        callBack_(callBack ? std::move(callBack) : [] {}) {}

  Engine::Vector3 GetStartPosition() const { return startPosition_; }
  Engine::Vector3 GetEndPosition() const { return endPosition_; }
  float GetDuration() const { return duration_; }
  bool IsWorld() const { return isWorld_; }
  const std::function<void()>& GetCallBack() const { return callBack_; }
  float GetDelay() const { return delay_; }
  void SetDelay(float delay) { delay_ = delay; }

 private:
  Engine::Vector3 startPosition_;
  Engine::Vector3 endPosition_;
  float duration_ = 0.0f;
  bool isWorld_ = false;
  std::function<void()> callBack_ = [] {};
  float delay_ = 0.0f;  // kept with the leg; nothing reads it
};

}  // namespace GameFramework::Timer
