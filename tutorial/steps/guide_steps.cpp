/*
 * Implements the guide steps that call into the room, its cameras or the tutorial's progress.
 * BeforeShow_ prepares a step, in several cases by dropping an earlier click handler, and OnPress_
 * makes the step's calls and finishes with End_. Calls to the room come before End_, so whatever
 * follows the step finds them done. The delay step goes another way and ends by timer instead of
 * by a press.
 */
#include "tutorial/steps/guide_steps.h"

#include "bubbles/pet_bubble_facade.h"
#include "engine/container/factory.h"
#include "engine/core/console.h"
#include "framework/timer/action.h"
#include "petroom/activity/activity_button_facade.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petslots/pet_card_presenter.h"
#include "petslots/rolling_pet_presenter.h"
#include "petslots/selecting/select_pet_facade.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "rewards/announcement_facade.h"
#include "rewards/milestone_facade.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "tutorial/guides/teaching_guides.h"
#include "tutorial/tutorial_room_setters.h"
#include "tutorial/tutorial_services.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/pet_camera.h"

namespace GameLogic::TutorialSystem {

void InfoTeachingStep::BeforeShow_() { console_->Log("info step"); }

void InfoTeachingStep::OnPress_() {
  Close_();
  End_();
}

// Index 0 is the first slot. Close_ is left out on purpose of the sequence: the guides stay for
// the next step to replace.
void OpenPetTeachingStep::OnPress_() {
  selectPetFacade_->SelectPet(0);
  End_();
}

void ExitMileStoneTutorialTeachingStep::OnPress_() {
  mileStoneAwardWithdrawal_->WithDrawTutorialAward();
  Close_();
  End_();
}

// Clearing belongs in this hook, ahead of the step's own wait; done later, it could remove the
// click this step is waiting for.
void OpenMileStoneTeachingStep::BeforeShow_() { touchUIPresenter_->UnRegisterClickEvent(); }

void OpenMileStoneTeachingStep::OnPress_() {
  mileStoneFacade_->OpenMileStoneUI();
  activityButtonFacade_->OpenFreeMoveCameraMode();
  Close_();
  End_();
}

void OpenFacilityModeTeachingStep::OnPress_() {
  gameCurrencyDisplayer_->HideAllCurrency();
  activityButtonPresenter_->EnterFacilityMode();
  petCardPresenter_->Close();
  touchScreenSwitcher_->CloseTouch();
  // The section is recorded before End_, so anything the end sets off already finds
  // InstallFacility completed.
  tutorialProgressRecorder_->CompleteSection(TutorialSection::InstallFacility);
  rollingPetPresenter_->UnlockRolling();
  Close_();
  End_();
}

void FinishFirstTutorialTeachingStep::BeforeShow_() {
  spotLightHintPresenter_->UnRegisterPreviousClickEvent();
}

// The camera is released and the guides are closed before the announcements appear, so the two do
// not overlap; the bubble and credit timers start last, just before the end.
void FinishFirstTutorialTeachingStep::OnPress_() {
  cameraSwitcher_->UnFocusPetHead();
  petCamera_->EnablePlayerControl();
  Close_();
  announcementFacade_->ShowAnnouncementAfterTutorial();
  petBubbleFacade_->StartBubbleTimer();
  selectedPetAwardCreditStatusTimer_->Start();
  End_();
}

void ExitInstallFacilityTutorialTeachingStep::BeforeShow_() {
  spotLightHintPresenter_->UnRegisterPreviousClickEvent();
}

void DelayInfoTeachingStep::Active() {
  // The end is queued by member pointer with a delay of zero, and it comes with the next OnUpdate
  // of the invoker, not within this call. The display below therefore still happens first.
  eventInvoker_->Invoke(GameFramework::Timer::Action::Of<&DelayInfoTeachingStep::End_>(this), 0.0f);
  displayHandler_->DisplayByData(data_);
  spotLightHintPresenter_->RegisterOnClickFullScreen([] {});
}

// Passes the frame time to the timer holding the queued End_; nothing else in this class advances
// it.
void DelayInfoTeachingStep::OnUpdateHook_(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

// KeepGuidesTeachingStep has no line here because it serves as a base; its two subclasses are the
// ones registered.
ENGINE_DI_FACTORY(InfoTeachingStep)
ENGINE_DI_FACTORY(PressAchievementButtonStep)
ENGINE_DI_FACTORY(PressInteractiveTeachingStep)
ENGINE_DI_FACTORY(CloseTargetUITeachingStep)
ENGINE_DI_FACTORY(OpenPetTeachingStep)
ENGINE_DI_FACTORY(ExitMileStoneTutorialTeachingStep)
ENGINE_DI_FACTORY(OpenMileStoneTeachingStep)
ENGINE_DI_FACTORY(OpenFacilityModeTeachingStep)
ENGINE_DI_FACTORY(FinishFirstTutorialTeachingStep)
ENGINE_DI_FACTORY(ExitInstallFacilityTutorialTeachingStep)
ENGINE_DI_FACTORY(DelayInfoTeachingStep)

}  // namespace GameLogic::TutorialSystem
