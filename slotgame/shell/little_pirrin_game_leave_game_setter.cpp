/*
 * Connects the slot game's leave button and its two stop conditions to the dialogs of the leave
 * facade, and lets a coin purchase resume the game. The purchase is listened for only once the
 * player has asked for coins in the continue dialog.
 */
#include "slotgame/shell/little_pirrin_game_leave_game_setter.h"

#include "engine/container/factory.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/shell/leave_little_pirrin_game_button.h"
#include "slotgame/shell/little_pirrin_game_leave_game_facade.h"
#include "slotgame/shell/little_pirrin_game_not_meet_observer.h"

namespace GameLogic::LittlePirrinGame {

void LittlePirrinGameLeaveGameSetter::SetUp() {
  leaveClickSubscription_ =
      leaveButtonPresenter_->RegisterOnClick([this] { leaveGameFacade_->ShowExitGameTip(); });
  addCreditSubscription_ =
      leaveGameFacade_->RegisterPlayerWantAddCreditToContinue([this] { OpenStoreToContinue_(); });
  creditNotEnoughSubscription_ = notMeetToPlayConditionsObserver_->RegisterCreditNotEnoughOneBetEvent(
      [this] { leaveGameFacade_->ShowContinueGameDialog(); });
  intimacySubscription_ = notMeetToPlayConditionsObserver_->RegisterIntimacyMoreThanMaxValueInOnceGame(
      [this] { leaveGameFacade_->ShowMandatoryEndDialog(); });
}

void LittlePirrinGameLeaveGameSetter::OpenStoreToContinue_() {
  creditFacade_->OpenStore();
  // Only the purchase made from this dialog lets the game go on; a later one from the buy button does not.
  purchaseSubscription_ = creditFacade_->RegisterPlayerPurchaseCreditEvent([this] {
    // Dropped first, which makes the handler one-shot: the first purchase closes the dialog and
    // continues the game, and the next finds no handler from here.
    purchaseSubscription_.Reset();
    leaveGameFacade_->CloseContinueGameDialog();
    addCreditToContinueObserver_->AddCreditToContinueEvent();
  });
}

ENGINE_DI_FACTORY(LittlePirrinGameLeaveGameSetter)

}  // namespace GameLogic::LittlePirrinGame
