/*
 * Gives the steps their common cycle of showing guides, waiting for one kind of press and closing.
 * Active runs the step's own resets and then ShowAndWait_, which routes the chosen presenter's
 * event to the virtual OnPress_. Timed steps end through EndAfter_, whose delay advances only as
 * the step is updated.
 */
#include "tutorial/steps/press_teaching_step.h"

#include "framework/timer/action.h"
#include "tutorial/guides/teaching_guides.h"
#include "tutorial/tutorial_room_setters.h"

namespace GameLogic::TutorialSystem {

PressTeachingStep::PressTeachingStep(Press press,
                                     std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                                     std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                                     std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter)
    : displayHandler_(std::move(displayHandler)),
      touchUIPresenter_(std::move(touchUIPresenter)),
      spotLightHintPresenter_(std::move(spotLightHintPresenter)),
      press_(press) {}

void PressTeachingStep::Active() {
  BeforeShow_();
  ShowAndWait_();
}

void PressTeachingStep::ShowAndWait_() {
  // Showing a guide resets its listener, so the press is registered after.
  Show_();
  // Only the presenter chosen by press_ is touched, so a step may pass nullptr for the other one.
  // The callback keeps a bare this, so the step has to outlive its registration.
  if (press_ == Press::Touch)
    touchUIPresenter_->RegisterOnTouchEvent([this] { OnPress_(); });
  else
    spotLightHintPresenter_->RegisterOnClickFullScreen([this] { OnPress_(); });
}

void PressTeachingStep::Show_() { displayHandler_->DisplayByData(data_); }

void PressTeachingStep::Close_() { displayHandler_->CloseAll(); }

// The delay counts down through OnUpdateHook_, so a step that stops receiving updates does not
// reach End_.
void TimedPressTeachingStep::EndAfter_(float seconds) {
  eventInvoker_->Invoke([this] { End_(); }, seconds);
}

}  // namespace GameLogic::TutorialSystem
