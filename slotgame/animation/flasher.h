#pragma once
// Blinking on and off at a fixed interval for a duration, and a sequence of lamps to blink one by one.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework::Timer {
class SimpleTimer;
}

struct FlashingSetting {
  float interval = 0.0f;  // seconds between two toggles
  float duration = 0.0f;  // seconds of blinking
};

class FlashCountProducer {
 public:
  // Toggles of one run: duration / interval, in single precision, rounded down.
  int GetFlashCounts(float interval, float duration) const;
};

class Flasher {
 public:
  Flasher();
  ~Flasher();
  Flasher(const Flasher&) = delete;
  Flasher& operator=(const Flasher&) = delete;

  // An interval <= 0 would never leave the timer's loop: raises ArgumentException.
  void SetInterval(float interval);
  void SetDuration(float duration) { flashDuration_ = duration; }
  Engine::Subscription RegisterFlashOn(std::function<void()> callback) {
    return flashEvents_[0].Register(std::move(callback));
  }
  Engine::Subscription RegisterFlashOff(std::function<void()> callback) {
    return flashEvents_[1].Register(std::move(callback));
  }
  Engine::Subscription RegisterOnEnd(std::function<void()> callback) {
    return onEnd_.Register(std::move(callback));
  }
  // Rewinds the run: not ended, stopped, the toggle count worked out, no time elapsed.
  void Initial();
  // The first toggle (on) one interval later.
  void Start();
  void Stop();
  void AddTime(float deltaTime);
  // One toggle: on for even counts, off for odd ones; nothing once the run has ended.
  void InvokeOnFlash();
  void CheckAndInvokeOnEnd();
  int GetTotalTriggerCounts() const { return totalTriggerCounts_; }
  bool IsReachDuration() const { return isReachDuration_; }

 private:
  float flashInterval_ = 0.0f;
  float flashDuration_ = 0.0f;
  std::unique_ptr<GameFramework::Timer::SimpleTimer> simpleTimer_;
  std::array<Engine::SingleListener<>, 2> flashEvents_;
  Engine::SingleListener<> onEnd_;
  int totalTriggerCounts_ = 0;
  int currentTriggerCount_ = 0;
  bool isReachDuration_ = false;
  FlashCountProducer flashCountProducer_;
};
ENGINE_DI_FACTORY_DECL(Flasher)

namespace GameLogic::AnimationSystem::Animator {

struct LampFlashingSetting : FlashingSetting {
  int positionId = 0;  // the ring position of the lamp to blink
};

// Lamps to blink one after another.
class LampFlashingContent {
 public:
  void AddSequence(const LampFlashingSetting& setting) { settings_.push_back(setting); }
  void Clear() { settings_.clear(); }
  void Init() { currentFlashIndex_ = 0; }
  // Past the last setting raises IndexOutOfRangeException.
  const LampFlashingSetting& GetCurrentFlashSetting() const;
  // None at the first setting.
  std::optional<LampFlashingSetting> GetPreviousSetting() const;
  int GetCurrentId() const { return currentFlashIndex_; }
  // The next setting: progress while one is left, else the end.
  void ProgressNextFlashing();
  void ProgressNext();
  Engine::Subscription RegisterOnEnd(std::function<void()> callback) {
    return onEnd_.Register(std::move(callback));
  }
  Engine::Subscription RegisterOnProgress(std::function<void()> callback) {
    return onProgress_.Register(std::move(callback));
  }

 private:
  std::vector<LampFlashingSetting> settings_;
  int currentFlashIndex_ = 0;
  Engine::SingleListener<> onEnd_;
  Engine::SingleListener<> onProgress_;
};
ENGINE_DI_FACTORY_DECL(LampFlashingContent)

}  // namespace GameLogic::AnimationSystem::Animator
