/*
 * Defines the container's factories for the tutorial's setting types, three of which its own
 * header declares, so that other classes can have them injected.
 */
#include "tutorial/bubble_tutorial_settings.h"

#include "engine/container/factory.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"

namespace GameLogic::TutorialSystem {

ENGINE_DI_FACTORY(ConversationTutorialSetting)
ENGINE_DI_FACTORY(SequenceConversationContent)
ENGINE_DI_FACTORY(BubbleGameTutorialSequence)
ENGINE_DI_FACTORY(TutorialPinBallGameSetting)
ENGINE_DI_FACTORY(TutorialApparelSetting)
ENGINE_DI_FACTORY(TreasureBoxSettingContents)

}  // namespace GameLogic::TutorialSystem
