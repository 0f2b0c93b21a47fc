#pragma once
// The base of every tutorial step: the runner gives it its data and its end listener, starts it and ticks it.
#include <functional>

#include "tutorial/steps/step_data.h"

namespace GameLogic::TutorialSystem {

class BaseTeachingStep {
 public:
  virtual ~BaseTeachingStep() = default;
  // Starts the step: resets its own fields, shows its guides and registers its one continuation.
  virtual void Active() = 0;
  void SetStepData(const StepData& data) { data_ = data; }
  // Replaces the end listener.
  void RegisterOnExecuteEnd(std::function<void()> action) { onExecuteEnd_ = std::move(action); }
  void OnUpdate(float deltaTime) { OnUpdateHook_(deltaTime); }

 protected:
  virtual void OnUpdateHook_(float deltaTime) = 0;
  // The listener may start this same step again, which replaces it: it runs from a copy.
  void ExecuteEnd_() {
    const std::function<void()> end = onExecuteEnd_;
    end();
  }

  std::function<void()> onExecuteEnd_ = [] {};
  StepData data_;
};

}  // namespace GameLogic::TutorialSystem
