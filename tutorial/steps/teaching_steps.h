#pragma once
// The tutorial's step classes, one instance each. The steps not built yet are stand-ins: each records its
// start, shows its guides and ends on a press of the touch button when it shows one, else on a press of the
// mask when it shows one, else at the next frame update.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "framework/timer/time_event.h"
#include "tutorial/steps/achievement_steps.h"
#include "tutorial/steps/base_teaching_step.h"
#include "tutorial/steps/bubble_steps.h"
#include "tutorial/steps/guide_steps.h"
#include "tutorial/steps/pin_ball_steps.h"

namespace GameLogic::TutorialSystem {

class SpotLightHintPresenter;
class TeachingElementDisplayHandler;
class TouchUIPresenter;

// Every step class, in the order of the parser's table (the last three names reuse earlier classes).
#define TUTORIAL_STEP_CLASSES(X)            \
  X(OpenBubbleGameStep)                     \
  X(PressBubbleGameStep)                    \
  X(ShowBubbleGameStep)                     \
  X(PressAchievementButtonStep)             \
  X(OpenAchievementStep)                    \
  X(DelayAppearAchievementConversationStep) \
  X(ExitAchievementStep)                    \
  X(InfoTeachingStep)                       \
  X(BetTeachingStep)                        \
  X(GoTeachingStep)                         \
  X(DelayInfoTeachingStep)                  \
  X(OpenPetTeachingStep)                    \
  X(PressInteractiveTeachingStep)           \
  X(EnterFeedRoomTeachingStep)              \
  X(CloseTargetUITeachingStep)              \
  X(EnterOpenTreasureBoxStep)               \
  X(OpenTreasureBoxTeachingStep)            \
  X(CloseApparelUIStep)                     \
  X(ExitTreasureBoxStep)                    \
  X(EnterPetLevelPanelStep)                 \
  X(ExitPetLevelStep)                       \
  X(OpenApparelRoomTeachingStep)            \
  X(DressUpApparelTeachingStep)             \
  X(ExitOpenApparelTeachingStep)            \
  X(FinishFirstTutorialTeachingStep)        \
  X(OpenMileStoneTeachingStep)              \
  X(ExitMileStoneTutorialTeachingStep)      \
  X(OpenFacilityModeTeachingStep)           \
  X(ClickSelectGameButtonStep)              \
  X(EnterPinBallGameStep)                   \
  X(PlayPinBallGameStep)                    \
  X(PressExistPinBallGameButtonStep)        \
  X(PressExitPinBallGameConfirmButtonStep)  \
  X(PressExitPinBallGameResultButtonStep)   \
  X(PressGaShaPonButtonStep)                \
  X(ChangeGaShaPonPageStep)                 \
  X(PressDrawApparelButtonStep)             \
  X(PressAllocationConfirmButtonStep)       \
  X(PressSpecialCardButtonStep)

// The stand-in steps' shared behaviour; each records "<Class>.Active".
class StandInTeachingStep : public BaseTeachingStep {
 public:
  StandInTeachingStep(std::string name, std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                      std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,
                      std::shared_ptr<GameFramework::CallRecorder> recorder);
  void Active() override;

 protected:
  void OnUpdateHook_(float deltaTime) override;

 private:
  void End_();

  std::string name_;
  std::shared_ptr<TeachingElementDisplayHandler> displayHandler_;
  std::shared_ptr<TouchUIPresenter> touchUIPresenter_;
  std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter_;
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  bool endAtNextUpdate_ = false;
};

#define TUTORIAL_STAND_IN_STEP(Class)                                                                        \
  class Class : public StandInTeachingStep {                                                                 \
   public:                                                                                                   \
    using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter, SpotLightHintPresenter, \
                                    GameFramework::CallRecorder>;                                            \
    Class(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,                                     \
          std::shared_ptr<TouchUIPresenter> touchUIPresenter,                                                \
          std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,                                    \
          std::shared_ptr<GameFramework::CallRecorder> recorder)                                             \
        : StandInTeachingStep(#Class, std::move(displayHandler), std::move(touchUIPresenter),                \
                              std::move(spotLightHintPresenter), std::move(recorder)) {}                     \
  };                                                                                                         \
  ENGINE_DI_FACTORY_DECL(Class)

TUTORIAL_STAND_IN_STEP(BetTeachingStep)
TUTORIAL_STAND_IN_STEP(GoTeachingStep)
TUTORIAL_STAND_IN_STEP(EnterFeedRoomTeachingStep)
TUTORIAL_STAND_IN_STEP(EnterOpenTreasureBoxStep)
TUTORIAL_STAND_IN_STEP(OpenTreasureBoxTeachingStep)
TUTORIAL_STAND_IN_STEP(CloseApparelUIStep)
TUTORIAL_STAND_IN_STEP(ExitTreasureBoxStep)
TUTORIAL_STAND_IN_STEP(EnterPetLevelPanelStep)
TUTORIAL_STAND_IN_STEP(ExitPetLevelStep)
TUTORIAL_STAND_IN_STEP(OpenApparelRoomTeachingStep)
TUTORIAL_STAND_IN_STEP(DressUpApparelTeachingStep)
TUTORIAL_STAND_IN_STEP(ExitOpenApparelTeachingStep)
TUTORIAL_STAND_IN_STEP(PressGaShaPonButtonStep)
TUTORIAL_STAND_IN_STEP(ChangeGaShaPonPageStep)
TUTORIAL_STAND_IN_STEP(PressDrawApparelButtonStep)
TUTORIAL_STAND_IN_STEP(PressAllocationConfirmButtonStep)
TUTORIAL_STAND_IN_STEP(PressSpecialCardButtonStep)

}  // namespace GameLogic::TutorialSystem
