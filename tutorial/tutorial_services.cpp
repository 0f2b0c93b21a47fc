#include "tutorial/tutorial_services.h"

#include "bubbles/pet_bubble_facade.h"
#include "engine/container/factory.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "tutorial/bubble_tutorial_settings.h"

namespace GameLogic::TutorialSystem {

ENGINE_DI_FACTORY(TutorialProgressChecker)
void TutorialChecker::CheckToStart(TutorialSection section) {
  Record_("CheckToStart(" + std::to_string(static_cast<int>(section)) + ")");
  if (section != TutorialSection::BubbleGame) return;
  petBubbleFacade_->StartBubbleTimer();
  statusTimer_->Start();
}

ENGINE_DI_FACTORY(TutorialChecker)
ENGINE_DI_FACTORY(SequenceConversationContent)
ENGINE_DI_FACTORY(BubbleGameTutorialSequence)
ENGINE_DI_FACTORY(TutorialProgressRecorder)

}  // namespace GameLogic::TutorialSystem
