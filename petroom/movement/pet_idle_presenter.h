#pragma once
// Idling on the spot: one of three actions, its id cleared after half a second, done after its loop time.
#include <functional>
#include <memory>
#include <vector>

#include "framework/timer/time_event.h"

namespace Engine {
class Random;
}

namespace GameLogic::PetRoomSystem {

class PetAnimatorView;

enum class PetIdleActionEnum { Stand = 0, Sit = 1, Sleep = 2 };

struct PetIdleActionSetting {
  PetIdleActionEnum ActionType = PetIdleActionEnum::Stand;
  float ActionLoopTime = 0;
};

class PetIdlePresenter {
 public:
  static constexpr float kResetActionDelay = 0.5f;
  static constexpr int kRandomAction = -1;

  explicit PetIdlePresenter(std::shared_ptr<Engine::Random> random);
  void SetUp();
  void SetAnimatorView(PetAnimatorView* view) { animatorView_ = view; }
  void RegisterOnIdleComplete(std::function<void()> action) { onIdleComplete_ = std::move(action); }
  // -1 draws the action; otherwise 1 stand, 2 sit, 3 sleep.
  void DoRandomIdleAction(int animationAction);
  void Stop();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  const std::vector<PetIdleActionSetting>& Settings() const { return settings_; }

 private:
  void ResetAction_();
  void Complete_() { onIdleComplete_(); }

  std::shared_ptr<Engine::Random> random_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  PetAnimatorView* animatorView_ = nullptr;
  std::function<void()> onIdleComplete_ = [] {};
  int actionAnimationAmount_ = 4;
  std::vector<PetIdleActionSetting> settings_;
};

}  // namespace GameLogic::PetRoomSystem
