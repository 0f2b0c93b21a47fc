/*
 * Maps an authored step name to the object that plays it, in two stages: a name table gives a
 * position, and the parser's vector of instances gives the step at that position. The table is
 * shared by all parsers and holds no instances, while each parser holds its own vector. The two
 * are tied together only by order, so the name list and the constructor's initializer must change
 * together. IsStepName needs just the table; GetStep needs both.
 */
#include "tutorial/steps/step_parser.h"

#include <unordered_map>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::TutorialSystem {

namespace {

// The step names and the position of the class that plays each; built once for the whole program.
const std::unordered_map<std::string, int>& StepNameTable() {
  // The lambda runs once, on the first call, and the language guards that first run against
  // concurrent callers. Later calls return the same map, which is const, so reading it needs no
  // lock.
  static const std::unordered_map<std::string, int> table = [] {
    // The place in this list is the position in steps_: "OpenBubbleGame" is 0, "Info" is 7 and
    // "PressSpecialCardButton" is 38. A name inserted in the middle shifts every later one, so its
    // instance must go in at the same place in the constructor. Names don't always match their
    // class: "Delay" is played by DelayInfoTeachingStep and "TreasureBox" by
    // OpenTreasureBoxTeachingStep.
    const char* const names[] = {"OpenBubbleGame",
                                 "PressBubbleGame",
                                 "ShowBubbleGame",
                                 "PressAchievementButton",
                                 "OpenAchievement",
                                 "DelayAppearAchievementConversation",
                                 "ExitAchievement",
                                 "Info",
                                 "Bet",
                                 "Go",
                                 "Delay",
                                 "OpenPet",
                                 "PressInteractive",
                                 "EnterFeedRoom",
                                 "CloseTargetUI",
                                 "EnterTreasureBox",
                                 "TreasureBox",
                                 "CloseApparelUI",
                                 "ExitTreasureBox",
                                 "EnterPetLevelPanel",
                                 "ExitPetLevelPanel",
                                 "OpenApparelRoom",
                                 "DressUpApparel",
                                 "ExitOpenApparel",
                                 "FinishFirstTutorial",
                                 "OpenMileStone",
                                 "ExitMileStoneTutorial",
                                 "OpenFacilityMode",
                                 "ClickSelectGameButton",
                                 "EnterPinBallGame",
                                 "PlayPinBallGame",
                                 "PressExistPinBallGameButton",
                                 "PressExitPinBallGameConfirmButton",
                                 "PressExitPinBallGameResultButton",
                                 "PressGaShaPonButton",
                                 "ChangeGaShaPonPage",
                                 "PressDrawApparelButton",
                                 "PressAllocationConfirmButton",
                                 "PressSpecialCardButton"};
    std::unordered_map<std::string, int> made;
    int index = 0;
    // The index advances on every pass, whether or not emplace inserts. A name listed twice would
    // therefore keep its first position and still use up a second one, which keeps the later names
    // in line with their places in the list.
    for (const char* name : names) made.emplace(name, index++);
    // Three names play the apparel-room steps' instances.
    made.emplace("PressEnterApparelRoomButton", made.at("OpenApparelRoom"));
    // The position is copied from the entry already made, here 22, so an alias follows its target
    // when the list is reordered. These lines must come after the loop: at() throws
    // std::out_of_range if the target name isn't in the map yet.
    made.emplace("PressApparelButton", made.at("DressUpApparel"));
    made.emplace("PressConfirmApparelButton", made.at("ExitOpenApparel"));
    return made;
  }();
  return table;
}

}  // namespace

// Every pointer is converted to the base step type and copied into steps_ in parameter order,
// which is also the order of the name list. Because the vector knows only the base type, two
// swapped entries in the initializer would still compile and each name would then play the other's
// step. The aliases add no entries here: 42 names share 39 instances.
StepParser::StepParser(
    std::shared_ptr<OpenBubbleGameStep> openBubbleGameStep,
    std::shared_ptr<PressBubbleGameStep> pressBubbleGameStep,
    std::shared_ptr<ShowBubbleGameStep> showBubbleGameStep,
    std::shared_ptr<PressAchievementButtonStep> pressAchievementButtonStep,
    std::shared_ptr<OpenAchievementStep> openAchievementStep,
    std::shared_ptr<DelayAppearAchievementConversationStep> delayAppearAchievementConversationStep,
    std::shared_ptr<ExitAchievementStep> exitAchievementStep,
    std::shared_ptr<InfoTeachingStep> infoTeachingStep, std::shared_ptr<BetTeachingStep> betTeachingStep,
    std::shared_ptr<GoTeachingStep> goTeachingStep,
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
    std::shared_ptr<PressSpecialCardButtonStep> pressSpecialCardButtonStep)
    : steps_{openBubbleGameStep,
             pressBubbleGameStep,
             showBubbleGameStep,
             pressAchievementButtonStep,
             openAchievementStep,
             delayAppearAchievementConversationStep,
             exitAchievementStep,
             infoTeachingStep,
             betTeachingStep,
             goTeachingStep,
             delayInfoTeachingStep,
             openPetTeachingStep,
             pressInteractiveTeachingStep,
             enterFeedRoomTeachingStep,
             closeTargetUITeachingStep,
             enterOpenTreasureBoxStep,
             openTreasureBoxTeachingStep,
             closeApparelUIStep,
             exitTreasureBoxStep,
             enterPetLevelPanelStep,
             exitPetLevelStep,
             openApparelRoomTeachingStep,
             dressUpApparelTeachingStep,
             exitOpenApparelTeachingStep,
             finishFirstTutorialTeachingStep,
             openMileStoneTeachingStep,
             exitMileStoneTutorialTeachingStep,
             openFacilityModeTeachingStep,
             clickSelectGameButtonStep,
             enterPinBallGameStep,
             playPinBallGameStep,
             pressExistPinBallGameButtonStep,
             pressExitPinBallGameConfirmButtonStep,
             pressExitPinBallGameResultButtonStep,
             pressGaShaPonButtonStep,
             changeGaShaPonPageStep,
             pressDrawApparelButtonStep,
             pressAllocationConfirmButtonStep,
             pressSpecialCardButtonStep} {}

// Needs no parser and no step instances, so a name can be checked before any step is built. The
// match is the same exact one that GetStep makes: "info" is not found, "Info" is.
bool StepParser::IsStepName(const std::string& stepName) { return StepNameTable().count(stepName) != 0; }

// Only stepName is read from the data; the step's id and guide records play no part in the choice.
// Repeated calls with one name, or with a name and its alias, return the same shared object, so
// state kept in a step carries over from one use to the next.
std::shared_ptr<BaseTeachingStep> StepParser::GetStep(const StepData& data) const {
  const auto& table = StepNameTable();
  const auto found = table.find(data.stepName);
  if (found == table.end()) throw GameFramework::Exception("cant find step of :" + data.stepName);
  // "PressApparelButton" and "DressUpApparel" both give 22 and so the DressUpApparelTeachingStep
  // instance. at() checks the bound: a name added to the table's end without an instance would
  // raise std::out_of_range here, not the exception for an unknown name.
  return steps_.at(static_cast<std::size_t>(found->second));
}

ENGINE_DI_FACTORY(StepParser)

}  // namespace GameLogic::TutorialSystem
