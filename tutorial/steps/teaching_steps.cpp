/*
 * Plays a generic tutorial step: Active shows the elements of the step's data and chooses one way
 * to end, a press or the next update. Each way leads to End_, which clears the display and then
 * reports the end. The factories at the bottom let the container build the concrete step classes.
 */
#include "tutorial/steps/teaching_steps.h"

#include "engine/container/factory.h"
#include "framework/timer/action.h"
#include "tutorial/guides/teaching_guides.h"
#include "tutorial/tutorial_room_setters.h"

namespace GameLogic::TutorialSystem {

StandInTeachingStep::StandInTeachingStep(std::string name,
                                         std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                                         std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                                         std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,
                                         std::shared_ptr<GameFramework::CallRecorder> recorder)
    : name_(std::move(name)),
      displayHandler_(std::move(displayHandler)),
      touchUIPresenter_(std::move(touchUIPresenter)),
      spotLightHintPresenter_(std::move(spotLightHintPresenter)),
      recorder_(std::move(recorder)) {}

// The touch button wins over the spotlight: with both isShow flags set, only the touch listener is
// registered here. With neither set no press can come, so the end waits for an update rather than
// running inside Active.
void StandInTeachingStep::Active() {
  endAtNextUpdate_ = false;
  recorder_->Record(name_, "Active");
  displayHandler_->DisplayByData(data_);
  if (data_.touchUiData.isShow)
    touchUIPresenter_->RegisterOnTouchEvent([this] { End_(); });
  else if (data_.spotLightUiData.isShow)
    spotLightHintPresenter_->RegisterOnClickFullScreen([this] { End_(); });
  else
    endAtNextUpdate_ = true;
}

void StandInTeachingStep::OnUpdateHook_(float) {
  if (!endAtNextUpdate_) return;
  // Cleared before End_, since ending may activate this same instance again and set the flag anew.
  endAtNextUpdate_ = false;
  End_();
}

void StandInTeachingStep::End_() {
  // Closing comes first, because ExecuteEnd_ may start the next step, whose elements CloseAll
  // would otherwise hide.
  displayHandler_->CloseAll();
  ExecuteEnd_();
}

ENGINE_DI_FACTORY(BetTeachingStep)
ENGINE_DI_FACTORY(GoTeachingStep)
ENGINE_DI_FACTORY(EnterFeedRoomTeachingStep)
ENGINE_DI_FACTORY(EnterOpenTreasureBoxStep)
ENGINE_DI_FACTORY(OpenTreasureBoxTeachingStep)
ENGINE_DI_FACTORY(CloseApparelUIStep)
ENGINE_DI_FACTORY(ExitTreasureBoxStep)
ENGINE_DI_FACTORY(EnterPetLevelPanelStep)
ENGINE_DI_FACTORY(ExitPetLevelStep)
ENGINE_DI_FACTORY(OpenApparelRoomTeachingStep)
ENGINE_DI_FACTORY(DressUpApparelTeachingStep)
ENGINE_DI_FACTORY(ExitOpenApparelTeachingStep)
ENGINE_DI_FACTORY(PressGaShaPonButtonStep)
ENGINE_DI_FACTORY(ChangeGaShaPonPageStep)
ENGINE_DI_FACTORY(PressDrawApparelButtonStep)
ENGINE_DI_FACTORY(PressAllocationConfirmButtonStep)
ENGINE_DI_FACTORY(PressSpecialCardButtonStep)

}  // namespace GameLogic::TutorialSystem
