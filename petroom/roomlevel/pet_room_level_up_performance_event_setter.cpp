/*
 * Answers the end of a level-up performance with a tutorial check and then the slot tip. The
 * constructor only stores its services, so SetUp has to run before the performance ends.
 */
#include "petroom/roomlevel/pet_room_level_up_performance_event_setter.h"

#include "engine/container/factory.h"
#include "petroom/roomlevel/pet_room_level_up_performance_trigger.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
#include "tutorial/tutorial_services.h"

namespace GameLogic::PetRoomSystem {

void PetRoomLevelUpPerformanceEventSetter::SetUp() {
  // The subscription is kept in a member because the callback captures this object.
  onLevelUpPerformanceEnd_ = petRoomLevelUpPerformanceTrigger_->RegisterOnLevelUpPerformanceEndEvent(
      [this] { OnLevelUpPerformanceEnd_(); });
}

void PetRoomLevelUpPerformanceEventSetter::OnLevelUpPerformanceEnd_() {
  if (tutorialProgressChecker_->IsPlayerEnableStartPinBallGameTutorial()) {
    tutorialChecker_->CheckToStart(TutorialSystem::TutorialSection::PinBallGame);
  }
  // Runs whether or not the tutorial check above was made.
  lockPetSlotFacade_->ShowUnlockWithPetRoomTipViewAfterCheck();
}

ENGINE_DI_FACTORY(PetRoomLevelUpPerformanceEventSetter)

}  // namespace GameLogic::PetRoomSystem
