/*
 * Runs the tutorial's sections as guarded starts followed by callbacks. A CheckToStart tests
 * progress and the step list, takes over as much of the room as the section needs, registers an
 * end handler and passes the steps to the presenter; the end handler then gives parts of the room
 * back. The bubble game takes a longer way: its start only brings up the intro camera, the end of
 * that animation starts the steps, and their end requests a fresh cat list on which the pin-ball
 * section is checked. End handlers are registered before the call that leads to them.
 */
#include "tutorial/sections/tutorial_sections.h"

#include "achievements/achievement_status.h"
#include "bubbles/pet_bubble_facade.h"
#include "engine/container/factory.h"
#include "engine/services/analytics.h"
#include "network/records/pet_records.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/select_pet_presenter.h"
#include "petslots/selecting/select_pet_facade.h"
#include "petslots/selecting/select_pet_handler.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "rewards/announcement_facade.h"
#include "rewards/milestone_state_holder.h"
#include "tutorial/analytics/tutorial_section_senders.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "tutorial/tutorial_presenter.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/pet_camera.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::TutorialSystem {

namespace {

// An id, by which FirstPet looks the cat up in the list; kFirstSlot is a place in the room, by
// which the cat's view is found and selected. The two are both 0 but not interchangeable.
constexpr int kFirstPetId = 0;
constexpr int kFirstSlot = 0;

// Returns a copy, so a check works on one fixed state even if the list is updated meanwhile.
GameNetwork::PetState FirstPet(const PetRoomSystem::GetPlayerPetListProtocolHolder& petList) {
  return petList.GetPetStateByPetId(kFirstPetId);
}

// A list the loader refused is empty: starting it would leave the room behind the panel for good.
bool IsPlayable(const TeachingStepsContainer& container) { return container.GetTotalLength() > 0; }

}  // namespace

// The intro event is registered here and not in CheckToStart, so repeated checks add no further
// listeners. The test reads the member because the parameter has already been moved from; with a
// null intro camera nothing is registered.
BubbleGameTutorialSection::BubbleGameTutorialSection(
    std::shared_ptr<TeachingStepsContainer> container,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<TutorialProgressRecorder> progressRecorder,
    std::shared_ptr<TutorialPresenter> tutorialPresenter,
    std::shared_ptr<ITutorialSectionRecordSender> recordSender,
    std::shared_ptr<Engine::IAnalyticsService> analytics,
    std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
    std::shared_ptr<PetSlotSystem::SelectedPetAwardCreditStatusTimer> awardCreditStatusTimer,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
    std::shared_ptr<PetRoomSystem::IntroVirtualCamera> introVirtualCamera,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
    std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher,
    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter,
    std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade,
    std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade,
    std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger> achievementRefresh,
    std::shared_ptr<PinBallGameTutorialSection> pinBallGameTutorialSection)
    : container_(std::move(container)),
      petList_(std::move(petList)),
      progressRecorder_(std::move(progressRecorder)),
      tutorialPresenter_(std::move(tutorialPresenter)),
      recordSender_(std::move(recordSender)),
      analytics_(std::move(analytics)),
      petBubbleFacade_(std::move(petBubbleFacade)),
      awardCreditStatusTimer_(std::move(awardCreditStatusTimer)),
      petRoomBlock_(std::move(petRoomBlock)),
      cameraSwitcher_(std::move(cameraSwitcher)),
      introVirtualCamera_(std::move(introVirtualCamera)),
      petViews_(std::move(petViews)),
      activityButtonPresenter_(std::move(activityButtonPresenter)),
      petRoomUISwitcher_(std::move(petRoomUISwitcher)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
      announcementFacade_(std::move(announcementFacade)),
      functionButtonPresenter_(std::move(functionButtonPresenter)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      selectPetFacade_(std::move(selectPetFacade)),
      achievementRefresh_(std::move(achievementRefresh)),
      pinBallGameTutorialSection_(std::move(pinBallGameTutorialSection)) {
  // Nothing else shows the intro camera, so its end is this section's.
  if (introVirtualCamera_) introVirtualCamera_->RegisterOnIntroAnimEndEvent([this] { OnIntroAnimEnd_(); });
}

// Progress on the first cat marks a player who is past this tutorial: level 1 with intimacy 100
// and level 2 with intimacy 0 both record the completion and leave early. Only level 1 with
// intimacy 0 depends on what was recorded before.
void BubbleGameTutorialSection::CheckToStart() {
  const GameNetwork::PetState pet = FirstPet(*petList_);
  // The completion is recorded as the milestone section's, which is what the check below reads.
  if (pet.CurrentIntimacy != 0 || pet.Level != 1)
    progressRecorder_->CompleteSection(TutorialSection::Milestone);
  if (progressRecorder_->IsSectionCompleted(TutorialSection::Milestone)) {
    // No tutorial will run, so the bubble and award timers can start at once.
    petBubbleFacade_->StartBubbleTimer();
    awardCreditStatusTimer_->Start();
    return;
  }
  // Tested before the first change to the room, so an empty list leaves camera, cats and buttons
  // as they were.
  if (!IsPlayable(*container_)) return;
  recordSender_->SendTutorialStart();
  // Stays up for the whole intro; OnIntroAnimEnd_ takes it down.
  petRoomBlock_->Show();
  // The rest of the tutorial hangs on this call: the steps are not started here but in
  // OnIntroAnimEnd_, when the intro animation reports its end.
  cameraSwitcher_->ActiveIntroCamera();
  // OnFinished_ shows a cat again for slot 0 alone.
  petViews_->HideAllPets();
  activityButtonPresenter_->Close();
  petRoomUISwitcher_->ClosePetRoomUI();
  selectPetPresenter_->PlayDownAnim();
  petSlotButtonPresenter_->UnSelectAllActivationButtons();
  announcementFacade_->HideAnnouncement();
  functionButtonPresenter_->Hide();
  touchScreenSwitcher_->CloseTouch();
}

void BubbleGameTutorialSection::OnIntroAnimEnd_() {
  petRoomBlock_->Hide();
  // Registered before the start, so an end reported while the steps are being started still
  // reaches OnFinished_. The lambda holds a plain this, so the section has to be alive until then.
  tutorialPresenter_->RegisterOnSectionFinishedEvent([this] { OnFinished_(); });
  tutorialPresenter_->StartTutorialSection(*container_);
  // Written after the start call has returned; code that runs inside that call still finds the
  // earlier record.
  progressRecorder_->StartSection(TutorialSection::BubbleGame);
}

void BubbleGameTutorialSection::OnFinished_() {
  recordSender_->SendTutorialCompleted();
  analytics_->SendEvent("tutorial_completed", 0, 1, "");
  functionButtonPresenter_->Show();
  // Undoes HideAllPets for this slot before the cat is fetched and sent off. The fetched cat is
  // used directly, so slot 0 must hold one.
  petViews_->ShowPetView(kFirstSlot);
  auto cat = petViews_->GetPetOfSlotIndex(kFirstSlot);
  cat->PetGoAway();
  selectPetFacade_->SelectPet(kFirstSlot);
  cameraSwitcher_->HideIntroCamera();
  // The pin-ball section's OnFinished_ opens the colliders of this same slot again.
  cat->GetPetView()->ClosePetColliders();
  touchScreenSwitcher_->CloseTouch();
  // No completion is recorded: the record reports this section running until another one completes.
  // The talk's level-up ended inside this section, on a cat list from before the talk reached the
  // server: the cat list is read again by the refresh that follows a bubble game's requests, and the
  // pin-ball check that level-up asked for is made on it now.
  achievementRefresh_->RegisterOnEnd(lifetime_.Guard([this] { OnCatListRefreshed_(); }));
  // Comes after the registration, so an end reported from within this call is not missed.
  achievementRefresh_->Request();
}

// The pin-ball section applies its own conditions once more; if they are not met it returns before
// changing the room.
void BubbleGameTutorialSection::OnCatListRefreshed_() { pinBallGameTutorialSection_->CheckToStart(); }

// Registers no event, unlike the bubble game's constructor: this section begins directly in
// CheckToStart.
PinBallGameTutorialSection::PinBallGameTutorialSection(
    std::shared_ptr<TeachingStepsContainer> container,
    std::shared_ptr<TutorialProgressChecker> progressChecker,
    std::shared_ptr<TutorialPinBallGameSetting> setting,
    std::shared_ptr<TutorialProgressRecorder> progressRecorder,
    std::shared_ptr<TutorialPresenter> tutorialPresenter,
    std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade,
    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher,
    std::shared_ptr<GameUI::PetCamera> petCamera, std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
    std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
    std::shared_ptr<GameUI::TutorialEscapeObserver> escapeObserver,
    std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade)
    : container_(std::move(container)),
      progressChecker_(std::move(progressChecker)),
      setting_(std::move(setting)),
      progressRecorder_(std::move(progressRecorder)),
      tutorialPresenter_(std::move(tutorialPresenter)),
      selectPetFacade_(std::move(selectPetFacade)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      petRoomUISwitcher_(std::move(petRoomUISwitcher)),
      petCamera_(std::move(petCamera)),
      cameraSwitcher_(std::move(cameraSwitcher)),
      petBubbleFacade_(std::move(petBubbleFacade)),
      petViews_(std::move(petViews)),
      escapeObserver_(std::move(escapeObserver)),
      announcementFacade_(std::move(announcementFacade)) {}

// A tutorial already completed and one not yet allowed both end here, before anything in the room
// has changed, so the check can be repeated after each refresh.
void PinBallGameTutorialSection::CheckToStart() {
  if (progressChecker_->IsPlayerCompletedPinBallGameTutorial() ||
      !progressChecker_->IsPlayerEnableStartPinBallGameTutorial())
    return;
  // A refused list or a game of no balls would never end.
  if (!IsPlayable(*container_) || setting_->GameRound < 1) return;
  // The whole room is prepared before the first step starts: slot 0 selected, panel open, touch
  // and player camera off, bubble timer stopped.
  selectPetFacade_->SelectPet(kFirstSlot);
  selectPetPresenter_->Open();
  touchScreenSwitcher_->CloseTouch();
  petRoomUISwitcher_->ClosePetRoomUI();
  petCamera_->DisablePlayerControl();
  cameraSwitcher_->FocusToPetHead();
  petBubbleFacade_->StopBubbleGameTimer();
  // Recorded before the steps start, while the other sections record after, so the first step
  // already finds PinBallGame as the running section.
  progressRecorder_->StartSection(TutorialSection::PinBallGame);
  tutorialPresenter_->RegisterOnSectionFinishedEvent([this] { OnFinished_(); });
  tutorialPresenter_->StartTutorialSection(*container_);
}

void PinBallGameTutorialSection::OnFinished_() {
  // Comes first, so the calls below, the announcement among them, run with the completion already
  // recorded.
  progressRecorder_->CompleteSection(TutorialSection::PinBallGame);
  petViews_->GetPetOfSlotIndex(kFirstSlot)->GetPetView()->OpenPetColliders();
  // The back key's machine has its transition for this value.
  escapeObserver_->EndTutorial(TutorialSection::LittlePirrinGame);
  announcementFacade_->ShowAnnouncementAfterTutorial();
}

// The level must be exactly 2 and milestone index 0 not reached. A cat at level 3 does not start
// the section even if that milestone is still open.
void MilestoneTutorialSection::CheckToStart() {
  if (FirstPet(*petList_).Level != tutorialStartLevel_ || milestoneState_->GetMilestoneStateByIndex(0))
    return;
  if (!IsPlayable(*container_)) return;
  // The back key's observer is told before the steps start, so it is in its tutorial state when
  // the first one appears.
  escapeObserver_->StartTutorial();
  tutorialPresenter_->RegisterOnSectionFinishedEvent([this] { OnFinished_(); });
  tutorialPresenter_->StartTutorialSection(*container_);
  progressRecorder_->StartSection(TutorialSection::Milestone);
  petBubbleFacade_->StopBubbleGameTimer();
}

// Gives the room back much as the bubble game's end does, but sends no records, leaves the
// colliders alone and requests no refresh.
void MilestoneTutorialSection::OnFinished_() {
  functionButtonPresenter_->Show();
  petViews_->ShowPetView(kFirstSlot);
  petViews_->GetPetOfSlotIndex(kFirstSlot)->PetGoAway();
  selectPetHandler_->SelectPet(kFirstSlot);
  cameraSwitcher_->HideIntroCamera();
}

// Level 2 without a recorded completion goes on; level 2 with one, and level 3 without, both
// return.
void LittlePirrinGameTutorialSection::CheckToStart() {
  if (FirstPet(*petList_).Level != startTutorialLevel_ ||
      progressRecorder_->IsSectionCompleted(TutorialSection::LittlePirrinGame))
    return;
  if (!IsPlayable(*container_)) return;
  // Puts the cat selection away, where the pin-ball section opens it instead.
  selectPetPresenter_->PlayDownAnim();
  petSlotButtonPresenter_->UnSelectAllActivationButtons();
  touchScreenSwitcher_->CloseTouch();
  escapeObserver_->StartTutorial();
  tutorialPresenter_->RegisterOnSectionFinishedEvent([this] { OnFinished_(); });
  tutorialPresenter_->StartTutorialSection(*container_);
  progressRecorder_->StartSection(TutorialSection::LittlePirrinGame);
  // Selection, camera and timer come after the start call here, so the first step has been handed
  // over before the camera moves to the cat's head.
  selectPetFacade_->SelectPet(kFirstSlot);
  petCamera_->DisablePlayerControl();
  cameraSwitcher_->FocusToPetHead();
  petBubbleFacade_->StopBubbleGameTimer();
}

// Ends the back key's tutorial state with this section's own value, the one the pin-ball section
// passes too.
void LittlePirrinGameTutorialSection::OnFinished_() {
  escapeObserver_->EndTutorial(TutorialSection::LittlePirrinGame);
  petViews_->GetPetOfSlotIndex(kFirstSlot)->GetPetView()->OpenPetColliders();
}

void InstallFacilityTutorialSection::CheckToStart() {
  // Milestone indexes count from 0, so 4 is the fifth. With it reached and the current award index
  // at 5, the completion is recorded; at index 4 that award is still the current one and nothing
  // is recorded.
  if (milestoneState_->GetMilestoneStateByIndex(4) && milestoneState_->GetCurrentGainAwardIndex() != 4)
    progressRecorder_->CompleteSection(TutorialSection::InstallFacility);
  // Reads the record after the line above may have written it, so a completion found just now ends
  // the call as well.
  if (progressRecorder_->IsSectionCompleted(TutorialSection::InstallFacility)) return;
  if (!IsPlayable(*container_)) return;
  touchScreenSwitcher_->CloseTouch();
  // Telling the back key's observer is all this section does at its end, so a lambda takes the
  // place of an OnFinished_ method.
  tutorialPresenter_->RegisterOnSectionFinishedEvent(
      [this] { escapeObserver_->EndTutorial(TutorialSection::InstallFacility); });
  tutorialPresenter_->StartTutorialSection(*container_);
  progressRecorder_->StartSection(TutorialSection::InstallFacility);
  // Told last here, after the steps and the record; the milestone and LittlePirrin sections tell
  // it before their steps start.
  escapeObserver_->StartTutorial();
}

// Each line defines the factory that an ENGINE_DI_FACTORY_DECL in the header declares; a new
// section needs both.
ENGINE_DI_FACTORY(BubbleGameTutorialSection)
ENGINE_DI_FACTORY(PinBallGameTutorialSection)
ENGINE_DI_FACTORY(MilestoneTutorialSection)
ENGINE_DI_FACTORY(LittlePirrinGameTutorialSection)
ENGINE_DI_FACTORY(InstallFacilityTutorialSection)

}  // namespace GameLogic::TutorialSystem
