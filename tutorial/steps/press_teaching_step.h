#pragma once
// The shape most steps share: show the step's guides, wait for one press of the touch button or of the
// spotlight mask, then do the step's work. A step that also waits for time owns an event invoker.
#include <memory>

#include "framework/timer/time_event.h"
#include "tutorial/steps/base_teaching_step.h"

namespace GameLogic::TutorialSystem {

class SpotLightHintPresenter;
class TeachingElementDisplayHandler;
class TouchUIPresenter;

class PressTeachingStep : public BaseTeachingStep {
 public:
  void Active() override;

 protected:
  enum class Press { Touch, Mask };
  PressTeachingStep(Press press, std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                    std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                    std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter);
  void OnUpdateHook_(float) override {}

  // Before the guides show: the step's own resets.
  virtual void BeforeShow_() {}
  // The press the step waits for.
  virtual void OnPress_() = 0;
  // Shows the guides and registers the press.
  void ShowAndWait_();
  void Show_();
  void Close_();
  void End_() { ExecuteEnd_(); }

  std::shared_ptr<TeachingElementDisplayHandler> displayHandler_;
  std::shared_ptr<TouchUIPresenter> touchUIPresenter_;
  std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter_;

 private:
  Press press_;
};

// A press step whose work runs on its own timer.
class TimedPressTeachingStep : public PressTeachingStep {
 protected:
  TimedPressTeachingStep(Press press, std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                         std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                         std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,
                         std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
      : PressTeachingStep(press, std::move(displayHandler), std::move(touchUIPresenter),
                          std::move(spotLightHintPresenter)),
        eventInvoker_(std::move(eventInvoker)) {}
  void OnUpdateHook_(float deltaTime) override { eventInvoker_->OnUpdate(deltaTime); }
  // Ends the step the given seconds from now.
  void EndAfter_(float seconds);

  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
};

}  // namespace GameLogic::TutorialSystem
