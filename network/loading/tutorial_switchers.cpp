/*
 * Each switcher makes one check on the player's tutorial progress and passes the result to a view,
 * facade or observer. Two judge by the level of pet 0, two ask the progress checker, and none
 * keeps a state of its own.
 */
#include "network/loading/tutorial_switchers.h"

#include "engine/container/factory.h"
#include "petroom/activity/activity_button_facade.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "petslots/selecting/select_pet_facade.h"
#include "rewards/announcement_facade.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_observers.h"

namespace GameNetwork {

void BetweenTutorialCameraSwitcher::CheckSelectPetMode() {
  // Level 2 is the dividing line shared with CheckInTutorialDuration: at level 1 the pet is
  // selected and its colliders are closed, at level 2 the camera is free and the colliders stay as
  // they are.
  if (petList_->GetPetStateByPetId(0).Level >= 2) {
    activityButtonFacade_->OpenFreeMoveCameraMode();
  } else {
    selectPetFacade_->SelectPet(0);
  }
}

void BetweenTutorialTouchingSwitcher::CheckInTutorialDuration() {
  if (petList_->GetPetStateByPetId(0).Level <= 1) {
    // The level was looked up by pet id 0, but the view is found by room slot index 0.
    petViewContainer_->GetPetOfSlotIndex(0)->GetPetView()->ClosePetColliders();
  }
}

void TutorialDurationEscapeSwitcher::CheckEscapeStateAwake() {
  // Only while a section is to run: a cat between the sections would keep the back key refusing every screen.
  if (progressChecker_->IsPlayerMeetingATutorial()) escapeObserver_->StartTutorial();
}

void AfterTutorialFinishedActivator::CheckAnnouncementAppear() {
  if (progressChecker_->IsPlayerCompletedPinBallGameTutorial()) {
    announcementFacade_->ForceReplayShowAnimForFirstTimeEnterGame();
  }
}

ENGINE_DI_FACTORY(BetweenTutorialCameraSwitcher)
ENGINE_DI_FACTORY(BetweenTutorialTouchingSwitcher)
ENGINE_DI_FACTORY(TutorialDurationEscapeSwitcher)
ENGINE_DI_FACTORY(AfterTutorialFinishedActivator)

}  // namespace GameNetwork
