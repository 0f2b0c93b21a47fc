#pragma once
// The tutorial's step classes, one instance each, and their list in the order of the parser's table.
#include <memory>

#include "tutorial/steps/achievement_steps.h"
#include "tutorial/steps/apparel_room_steps.h"
#include "tutorial/steps/base_teaching_step.h"
#include "tutorial/steps/bubble_steps.h"
#include "tutorial/steps/exit_open_apparel_step.h"
#include "tutorial/steps/gacha_steps.h"
#include "tutorial/steps/guide_steps.h"
#include "tutorial/steps/pin_ball_steps.h"
#include "tutorial/steps/slot_game_steps.h"

namespace GameLogic::TutorialSystem {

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

}  // namespace GameLogic::TutorialSystem
