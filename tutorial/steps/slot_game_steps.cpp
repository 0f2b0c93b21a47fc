/*
 * Runs a guided slot game from entering the feed room to the return to normal play. The early
 * steps swap in scripted parts: fixed boxes, a lamp sequence, a sequence drawer and a local box
 * buyer. In between, the steps place a bet, spin, open boxes by a shared index and wait for
 * progress bars to stop. The exit step undoes the drawer, box and buyer switches, so a run that
 * starts these steps has to reach it before ordinary play resumes.
 */
#include "tutorial/steps/slot_game_steps.h"

#include "engine/container/factory.h"
#include "engine/core/console.h"
#include "framework/timer/action.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/statemachine/pet_room_status.h"
#include "petslots/select_pet_content.h"
#include "petslots/switch_room_facade.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/reward_room_setters.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/betting/bet_controls.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/game/leave_game.h"
#include "slotgame/shell/game_system_shell.h"
#include "slotgame/shell/tutorial_statement_recorder.h"
#include "tutorial/settings/sequence_lamps_content.h"
#include "tutorial/steps/teaching_pet_level_upgrade_handler.h"
#include "tutorial/tutorial_room_setters.h"

namespace GameLogic::TutorialSystem {

// The fixed boxes and lamp sequence 0 are chosen before the room is entered and the game started,
// so both are in place by then. This step does not close its guides itself.
void EnterFeedRoomTeachingStep::OnPress_() {
  treasureBoxGetterSwitchHandler_->SwitchToFixedTreasureBox();
  sequenceAwardDrawerContentSelector_->SetSelectSequenceLamp(0);
  switchRoomFacade_->EnterFeedRoomWithoutEscapeObserver();
  // Entered without it the game stays hidden with no credit: the bet is refused and the spin wins nothing.
  littlePirrinGameFacade_->StartGame();
  End_();
}

// Writes a log line only; the guides and the touch follow from the base's Active.
void BetTeachingStep::BeforeShow_() { console_->Log("bet step"); }

void BetTeachingStep::OnPress_() {
  blockadeStartPresenter_->Hide();
  increaseAllPresenter_->PlayClickIncreaseAllButtonSound();
  // The bet rules of the button's own press: under the credit and the per-slot limits.
  betAmountHandler_->IncreaseAllBetsByOne();
  // Closes the touch presenter as well as the guides, which the other steps here do not do
  // explicitly.
  touchUIPresenter_->Close();
  Close_();
  End_();
}

void GoTeachingStep::OnPress_() {
  // The drawer must be switched before the draw starts, otherwise this spin would begin with the
  // drawer that was set before.
  drawerSwitchHandler_->SwitchToSequenceDrawer();
  gamblingFacade_->StartDrawWheelAward();
  Close_();
  // The wait is a fixed time, not a signal from the wheel. When it is over, the guides are closed
  // a second time, the statement is recorded and only then does the step end.
  eventInvoker_->Invoke(
      [this] {
        Close_();
        statementRecorder_->RecordStatement();
        End_();
      },
      kWheelDuration);
}

void EnterOpenTreasureBoxStep::Active() {
  // Puts the shared index at its start before the steps that open the boxes read it.
  indexHolder_->Init();
  // No guides are shown yet. The end of the bar starts a one-second timer, and OnBarStopped_ does
  // the rest.
  barEnd_ = openAwardBoxHandler_->RegisterOnEndOfProgress([this] {
    eventInvoker_->Invoke(GameFramework::Timer::Action::Of<&EnterOpenTreasureBoxStep::OnBarStopped_>(this),
                          1.0f);
  });
}

// Removes the skip button before the mask appears, then drops the bar's listener so that a later
// end of progress does not start this step's timer again.
void EnterOpenTreasureBoxStep::OnBarStopped_() {
  openAwardBoxHandler_->CloseSkipButton();
  ShowAndWait_();
  openAwardBoxHandler_->ClearOnEndEvent();
  barEnd_.Reset();
  // Has to happen before the boxes are opened, because those openings are meant to use the local
  // buyer. ExitPetLevelStep switches back to the network one.
  treasureAwardAcquiredHandlerSwitcher_->SwitchToLocalTreasureBuyer();
}

void OpenTreasureBoxTeachingStep::OnPress_() {
  // Opens the box at the current index and only afterwards moves the index on; in the other order
  // the first box would be passed over.
  treasureBoxPanelPresenter_->TryOpenBox(indexHolder_->GetCurrentIndex());
  Close_();
  indexHolder_->Progress();
  EndAfter_(1.0f);
}

void ExitTreasureBoxStep::OnPress_() {
  Close_();
  // The guides are gone before Next is triggered, so whatever the panel does in response happens
  // without them.
  openAwardBoxHandler_->OnClickTreasurePanelNextButtonEvent();
  End_();
}

void EnterPetLevelPanelStep::Active() {
  // Showing is left to the end of the bar, so no mask press is registered while the bar is still
  // moving.
  barEnd_ = petLevelUpPanelPresenter_->RegisterOnProgressEnd([this] { ShowAndWait_(); });
}

void EnterPetLevelPanelStep::OnPress_() {
  // The listener stays until the press, and both the panel's event and the stored subscription are
  // released before the step ends.
  petLevelUpPanelPresenter_->ClearProgressEndEvent();
  barEnd_.Reset();
  End_();
}

// Only the two presenters go to the base; the other ten dependencies are kept for the single
// OnPress_ that restores normal play.
ExitPetLevelStep::ExitPetLevelStep(
    std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
    std::shared_ptr<TouchUIPresenter> touchUIPresenter,
    std::shared_ptr<LittlePirrinGame::DrawerSwitchHandler> drawerSwitchHandler,
    std::shared_ptr<RewardSystem::TreasureBoxGetterSwitchHandler> treasureBoxGetterSwitch,
    std::shared_ptr<RewardSystem::TreasureAwardAcquiredHandlerSwitcher> awardSwitcher,
    std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialAwardCard,
    std::shared_ptr<LittlePirrinGame::ResetLittlePirrinGameFacade> resetGame,
    std::shared_ptr<PetRoomSystem::PetRoomStatusModel> petRoomStatusModel,
    std::shared_ptr<PetRoomSystem::IncreasePetStartHolder> increasePetStartHolder,
    std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
    std::shared_ptr<TeachingPetLevelUpgradeHandler> levelUpgradeHandler,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent)
    : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
      drawerSwitchHandler_(std::move(drawerSwitchHandler)),
      treasureBoxGetterSwitchHandler_(std::move(treasureBoxGetterSwitch)),
      treasureAwardAcquiredHandlerSwitcher_(std::move(awardSwitcher)),
      apparelSpecialAwardCardPresenter_(std::move(specialAwardCard)),
      resetLittlePirrinGameFacade_(std::move(resetGame)),
      petRoomStatusModel_(std::move(petRoomStatusModel)),
      increasePetStartHolder_(std::move(increasePetStartHolder)),
      increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
      teachingPetLevelUpgradeHandler_(std::move(levelUpgradeHandler)),
      selectPetContent_(std::move(selectPetContent)) {}

void ExitPetLevelStep::OnPress_() {
  // One star flies to the room's level bar whatever the levels gained.
  increasePetStartHolder_->SetObtainStarAmount(1);
  petRoomStatusModel_->AddStatus(PetRoomSystem::PetRoomStatusEnum::RoomLevelUp);
  // The special award card is switched off for the reset, the level change and the three switches,
  // and turned on again just before the step ends.
  apparelSpecialAwardCardPresenter_->SetActive(false);
  resetLittlePirrinGameFacade_->ResetGameStateAfterLeaveLittlePirrinGame();
  // The intimacy is applied to the currently selected pet, with the amount taken from the holder
  // at this moment.
  teachingPetLevelUpgradeHandler_->IncreasePetIntimacy(
      selectPetContent_->GetSelectPetID(), increasePetIntimacyHolder_->GetIncreaseIntimacyAmount());
  // These three calls undo the switches made by GoTeachingStep, EnterFeedRoomTeachingStep and
  // EnterOpenTreasureBoxStep, in that order.
  drawerSwitchHandler_->SwitchToNormalDrawer();
  treasureBoxGetterSwitchHandler_->SwitchToLevelTreasureBox();
  treasureAwardAcquiredHandlerSwitcher_->SwitchToNetworkTreasureBoxBuyer();
  apparelSpecialAwardCardPresenter_->SetActive(true);
  End_();
}

ENGINE_DI_FACTORY(EnterFeedRoomTeachingStep)
ENGINE_DI_FACTORY(BetTeachingStep)
ENGINE_DI_FACTORY(GoTeachingStep)
ENGINE_DI_FACTORY(EnterOpenTreasureBoxStep)
ENGINE_DI_FACTORY(OpenTreasureBoxTeachingStep)
ENGINE_DI_FACTORY(ExitTreasureBoxStep)
ENGINE_DI_FACTORY(EnterPetLevelPanelStep)
ENGINE_DI_FACTORY(ExitPetLevelStep)

}  // namespace GameLogic::TutorialSystem
