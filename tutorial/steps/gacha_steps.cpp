#include "tutorial/steps/gacha_steps.h"

#include "engine/container/factory.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "shop/gasha_pon_room_services.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "ui/allocation/allocation_tip_presenter.h"

namespace GameLogic::TutorialSystem {

void PressGaShaPonButtonStep::Active() {
  eventInvoker_->Invoke([this] { ShowAndWait_(); }, 1.0f);
}

void PressGaShaPonButtonStep::OnPress_() {
  gaShaPonFacade_->OpenGaShaPonRoomUI();
  gaShaPonFacade_->DisableChangePanelWithTutorial();
  gameCurrencyDisplayer_->EnterGaShaPonRoom();
  End_();
}

void ChangeGaShaPonPageStep::Active() {
  Close_();
  eventInvoker_->Invoke([this] { ShowAndWait_(); }, kGuideDelay);
}

void ChangeGaShaPonPageStep::OnPress_() {
  Close_();
  gaShaPonFacade_->CalledTurnRightTriggerWithTutorial();
  // The turn unlocks the carousel; it is locked again as the turn ends, and once more just after.
  eventInvoker_->Invoke([this] { LockAgain_(); }, kLockAgainDelay);
  eventInvoker_->Invoke([this] { LockAgain_(); }, kLockAgainDelay + kSecondLockDelay);
  EndAfter_(kEndDelay);
}

void ChangeGaShaPonPageStep::LockAgain_() { gaShaPonFacade_->DisableChangePanelWithTutorial(); }

void PressDrawApparelButtonStep::OnPress_() {
  allocationTipPresenter_->InitializeAllPet();
  allocationTipPresenter_->SelectedPet(0);
  allocationTipPresenter_->Show();
  Close_();
  EndAfter_(1.0f);
}

void PressSpecialCardButtonStep::OnPress_() {
  gaShaPonFacade_->ExitGaShaPonRoomWithTutorial();
  apparelSpecialAwardCardPresenter_->Close();
  gameCurrencyDisplayer_->EnterPetRoom();
  touchScreenSwitcher_->CloseTouch();
  End_();
}

void CloseApparelUIStep::Active() {
  eventInvoker_->Invoke([this] { ShowAndWait_(); }, 1.0f);
}

void CloseApparelUIStep::OnPress_() {
  apparelSpecialAwardCardPresenter_->Close();
  Close_();
  End_();
}

ENGINE_DI_FACTORY(PressGaShaPonButtonStep)
ENGINE_DI_FACTORY(ChangeGaShaPonPageStep)
ENGINE_DI_FACTORY(PressDrawApparelButtonStep)
ENGINE_DI_FACTORY(PressSpecialCardButtonStep)
ENGINE_DI_FACTORY(CloseApparelUIStep)

}  // namespace GameLogic::TutorialSystem
