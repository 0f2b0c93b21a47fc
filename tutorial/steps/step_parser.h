/*
 * Gives the tutorial one place where the text in StepData::stepName becomes a running behaviour.
 * The container supplies the step objects through the constructor, the parser keeps them as base
 * pointers, and callers ask for one by passing the step's data. Callers see only BaseTeachingStep,
 * so they don't depend on the concrete step classes. The set of steps is fixed at construction, as
 * no method adds, removes or replaces one.
 */
#pragma once
// Finds the step instance that plays a step's name; one instance per step class for the whole scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "tutorial/steps/teaching_steps.h"

namespace GameLogic::TutorialSystem {

// Three orders meet in this class: the Inject list, the constructor's parameters and the stored
// vector. All three run from OpenBubbleGameStep to PressSpecialCardButtonStep, with 39 classes in
// each. A new step needs its class in all three and its name at the same place in the name table
// of the source file. Sharing ownership through shared_ptr means a step returned by GetStep stays
// alive even if the parser is destroyed while the step is in use.
class StepParser {
 public:
  using Inject = Engine::DI::Deps<
      OpenBubbleGameStep, PressBubbleGameStep, ShowBubbleGameStep, PressAchievementButtonStep,
      OpenAchievementStep, DelayAppearAchievementConversationStep, ExitAchievementStep, InfoTeachingStep,
      BetTeachingStep, GoTeachingStep, DelayInfoTeachingStep, OpenPetTeachingStep,
      PressInteractiveTeachingStep, EnterFeedRoomTeachingStep, CloseTargetUITeachingStep,
      EnterOpenTreasureBoxStep, OpenTreasureBoxTeachingStep, CloseApparelUIStep, ExitTreasureBoxStep,
      EnterPetLevelPanelStep, ExitPetLevelStep, OpenApparelRoomTeachingStep, DressUpApparelTeachingStep,
      ExitOpenApparelTeachingStep, FinishFirstTutorialTeachingStep, OpenMileStoneTeachingStep,
      ExitMileStoneTutorialTeachingStep, OpenFacilityModeTeachingStep, ClickSelectGameButtonStep,
      EnterPinBallGameStep, PlayPinBallGameStep, PressExistPinBallGameButtonStep,
      PressExitPinBallGameConfirmButtonStep, PressExitPinBallGameResultButtonStep, PressGaShaPonButtonStep,
      ChangeGaShaPonPageStep, PressDrawApparelButtonStep, PressAllocationConfirmButtonStep,
      PressSpecialCardButtonStep>;
  // Takes one pointer for each class in Inject, in the same order. Each parameter has its own
  // concrete type, so a mismatch between unrelated classes shows up at compile time, unlike a
  // wrong order inside the vector. Every class must derive from BaseTeachingStep for the
  // conversion into steps_ to work. The pointers are stored without a null check, so a null passed
  // here would surface only when GetStep returns it for that step's name.
  StepParser(std::shared_ptr<OpenBubbleGameStep> openBubbleGameStep,
             std::shared_ptr<PressBubbleGameStep> pressBubbleGameStep,
             std::shared_ptr<ShowBubbleGameStep> showBubbleGameStep,
             std::shared_ptr<PressAchievementButtonStep> pressAchievementButtonStep,
             std::shared_ptr<OpenAchievementStep> openAchievementStep,
             std::shared_ptr<DelayAppearAchievementConversationStep> delayAppearAchievementConversationStep,
             std::shared_ptr<ExitAchievementStep> exitAchievementStep,
             std::shared_ptr<InfoTeachingStep> infoTeachingStep,
             std::shared_ptr<BetTeachingStep> betTeachingStep, std::shared_ptr<GoTeachingStep> goTeachingStep,
             std::shared_ptr<DelayInfoTeachingStep> delayInfoTeachingStep,
             std::shared_ptr<OpenPetTeachingStep> openPetTeachingStep,
             std::shared_ptr<PressInteractiveTeachingStep> pressInteractiveTeachingStep,
             std::shared_ptr<EnterFeedRoomTeachingStep> enterFeedRoomTeachingStep,
             std::shared_ptr<CloseTargetUITeachingStep> closeTargetUITeachingStep,
             std::shared_ptr<EnterOpenTreasureBoxStep> enterOpenTreasureBoxStep,
             std::shared_ptr<OpenTreasureBoxTeachingStep> openTreasureBoxTeachingStep,
             std::shared_ptr<CloseApparelUIStep> closeApparelUIStep,
             std::shared_ptr<ExitTreasureBoxStep> exitTreasureBoxStep,
             std::shared_ptr<EnterPetLevelPanelStep> enterPetLevelPanelStep,
             std::shared_ptr<ExitPetLevelStep> exitPetLevelStep,
             std::shared_ptr<OpenApparelRoomTeachingStep> openApparelRoomTeachingStep,
             std::shared_ptr<DressUpApparelTeachingStep> dressUpApparelTeachingStep,
             std::shared_ptr<ExitOpenApparelTeachingStep> exitOpenApparelTeachingStep,
             std::shared_ptr<FinishFirstTutorialTeachingStep> finishFirstTutorialTeachingStep,
             std::shared_ptr<OpenMileStoneTeachingStep> openMileStoneTeachingStep,
             std::shared_ptr<ExitMileStoneTutorialTeachingStep> exitMileStoneTutorialTeachingStep,
             std::shared_ptr<OpenFacilityModeTeachingStep> openFacilityModeTeachingStep,
             std::shared_ptr<ClickSelectGameButtonStep> clickSelectGameButtonStep,
             std::shared_ptr<EnterPinBallGameStep> enterPinBallGameStep,
             std::shared_ptr<PlayPinBallGameStep> playPinBallGameStep,
             std::shared_ptr<PressExistPinBallGameButtonStep> pressExistPinBallGameButtonStep,
             std::shared_ptr<PressExitPinBallGameConfirmButtonStep> pressExitPinBallGameConfirmButtonStep,
             std::shared_ptr<PressExitPinBallGameResultButtonStep> pressExitPinBallGameResultButtonStep,
             std::shared_ptr<PressGaShaPonButtonStep> pressGaShaPonButtonStep,
             std::shared_ptr<ChangeGaShaPonPageStep> changeGaShaPonPageStep,
             std::shared_ptr<PressDrawApparelButtonStep> pressDrawApparelButtonStep,
             std::shared_ptr<PressAllocationConfirmButtonStep> pressAllocationConfirmButtonStep,
             std::shared_ptr<PressSpecialCardButtonStep> pressSpecialCardButtonStep);

  // The step of the data's name, compared exactly; an unknown name raises "cant find step of :" + name.
  std::shared_ptr<BaseTeachingStep> GetStep(const StepData& data) const;
  // Whether the name is one of the table's names.
  static bool IsStepName(const std::string& stepName);

 private:
  // In the order of the table's instances (the index of a name's class).
  std::vector<std::shared_ptr<BaseTeachingStep>> steps_;
};
// Pairs with the ENGINE_DI_FACTORY line for StepParser at the end of the source file; renaming the
// class means changing both.
ENGINE_DI_FACTORY_DECL(StepParser)

}  // namespace GameLogic::TutorialSystem
