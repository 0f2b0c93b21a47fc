/*
 * Takes the player from a finished slot game back to the pet room. ExecuteExitLittlePirrinGameFlow
 * asks SendLeaveGameProtocolCommand for fresh account data; the answer comes back as an event, on
 * which the facade writes the currency, sends the state machine to init, resets the views and
 * fires the pet-room event that LeaveLittlePirrinGameSetter turns into the room's display.
 * ResetGameStateAfterLeaveLittlePirrinGame joins the same path at the init transition. The flag
 * exitFlowDone_ lets one answer per game through, and the setter's SetUp has to run before the
 * first exit for the room to be shown.
 */
#include "slotgame/game/leave_game.h"

#include "achievements/achievement_status.h"
#include "engine/container/factory.h"
#include "framework/statemachine/state_machine.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "petroom/pet_room_display.h"
#include "rewards/reward_initializers.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/betting/bet_controls.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/items/item_stand_ins.h"
#include "slotgame/shell/little_pirrin_manual.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "slotgame/views/slot_game_stand_ins.h"
#include "ui/items/item_views.h"

namespace GameLogic::LittlePirrinGame {

SendLeaveGameProtocolCommand::SendLeaveGameProtocolCommand(
    std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger>
        checkAchievementStatusCommandTrigger,
    std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfoQueueCommand)
    : checkAchievementStatusCommandTrigger_(std::move(checkAchievementStatusCommandTrigger)),
      getAccountInfoQueueCommand_(std::move(getAccountInfoQueueCommand)) {}

void SendLeaveGameProtocolCommand::Request() {
  // Registered before Execute, so an answer that came during the call would still find its
  // handler.
  accountInfoSubscription_ =
      getAccountInfoQueueCommand_->RegisterOnEndOfExecuted([this] { OnReceivedAccountInfo_(); });
  getAccountInfoQueueCommand_->Execute();
}

void SendLeaveGameProtocolCommand::OnReceivedAccountInfo_() {
  // The facade's handler runs first, so currency, views and pet room are dealt with before the
  // achievement check is requested. The check is sent on an answer even when the facade skips a
  // reset already done.
  onReceivedPlayerDataEvent_.Invoke();
  checkAchievementStatusCommandTrigger_->Request();
}

ResetLittlePirrinGameFacade::ResetLittlePirrinGameFacade(
    std::shared_ptr<StateMachine> stateMachine,
    std::shared_ptr<AnimationSystem::AnimatorResetCommand> animatorResetCommand,
    std::shared_ptr<GameUI::IntimacyUIPresenter> intimacyUiPresenter,
    std::shared_ptr<BetAmountHandler> betAmountHandler,
    std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter,
    std::shared_ptr<AutoPlayPresenter> autoPlayPresenter,
    std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter,
    std::shared_ptr<RewardSystem::StatementPresenter> statementPresenter,
    std::shared_ptr<TrainAwardAccumulatedData> trainAwardAccumulatedData,
    std::shared_ptr<ItemPresentersHandler> itemPresentersHandler,
    std::shared_ptr<GameCurrencyDisplayer> gameCurrencyDisplayer,
    std::shared_ptr<LittlePirrinManualDetailPresenter> littlePirrinManualDetailPresenter,
    std::shared_ptr<GameNetwork::GameCurrencyNumberWriter> gameCurrencyNumberWriter,
    std::shared_ptr<SendLeaveGameProtocolCommand> sendLeaveGameProtocolCommand)
    : stateMachine_(std::move(stateMachine)),
      animatorResetCommand_(std::move(animatorResetCommand)),
      intimacyUiPresenter_(std::move(intimacyUiPresenter)),
      betAmountHandler_(std::move(betAmountHandler)),
      gamblingStartPresenter_(std::move(gamblingStartPresenter)),
      autoPlayPresenter_(std::move(autoPlayPresenter)),
      blockadeStartPresenter_(std::move(blockadeStartPresenter)),
      statementPresenter_(std::move(statementPresenter)),
      trainAwardAccumulatedData_(std::move(trainAwardAccumulatedData)),
      itemPresentersHandler_(std::move(itemPresentersHandler)),
      gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)),
      littlePirrinManualDetailPresenter_(std::move(littlePirrinManualDetailPresenter)),
      gameCurrencyNumberWriter_(std::move(gameCurrencyNumberWriter)),
      sendLeaveGameProtocolCommand_(std::move(sendLeaveGameProtocolCommand)) {}

void ResetLittlePirrinGameFacade::ExecuteExitLittlePirrinGameFlow() {
  // The flag is set by the answer, not here. Two calls before any answer both pass and both send a
  // request; the first answer resets the game and a second one stops at the check in
  // OnReceivedPlayerData_.
  if (exitFlowDone_) return;
  // Registered anew on every exit: a second exit before the answer keeps one handler.
  receivedPlayerDataSubscription_ =
      sendLeaveGameProtocolCommand_->RegisterOnReceivedPlayerDataEvent([this] { OnReceivedPlayerData_(); });
  sendLeaveGameProtocolCommand_->Request();
}

void ResetLittlePirrinGameFacade::ResetGameStateAfterLeaveLittlePirrinGame() {
  // exitFlowDone_ stays as it is and no currency is written, so a server exit that was still due
  // before this reset is still due after it.
  stateMachine_->Transit("init");
  ResetGameState_();
}

void ResetLittlePirrinGameFacade::OnReceivedPlayerData_() {
  // A second request's answer after the exit finished resets nothing again.
  if (exitFlowDone_) return;
  // Set before the reset, so a call that led back into the exit flow from one of the steps below
  // would return at once.
  exitFlowDone_ = true;
  gameCurrencyNumberWriter_->WriteAccountCurrency();
  // The transition precedes the view reset, so the values set by the reset stand last, over
  // anything a state's hooks did.
  stateMachine_->Transit("init");
  ResetGameState_();
}

void ResetLittlePirrinGameFacade::ResetGameState_() {
  ResetLittlePirrinGameView_();
  gameCurrencyDisplayer_->EnterPetRoom();
  // Fired last: the listener shows the pet room when the views and the currency display have
  // already been switched.
  onEnterPetRoomEvent_.Invoke();
}

void ResetLittlePirrinGameFacade::ResetLittlePirrinGameView_() {
  betAmountHandler_->ResetAllBets();
  animatorResetCommand_->Execute();
  intimacyUiPresenter_->SetShowingIntimacyNumber(0);
  autoPlayPresenter_->CloseAllButtons();
  // The blocked start stands in for the start button until the next game initialises the buttons.
  gamblingStartPresenter_->Hide();
  blockadeStartPresenter_->Show();
  statementPresenter_->Init();
  statementPresenter_->SetActive(false);
  trainAwardAccumulatedData_->Init();
  itemPresentersHandler_->Close();
  littlePirrinManualDetailPresenter_->CloseManualDetail();
}

void LeaveLittlePirrinGameSetter::SetUp() {
  // The handler captures copies of the two pointers rather than this, so it keeps both objects
  // alive and does not touch the setter itself.
  auto displayPetRoomFacade = displayPetRoomFacade_;
  auto seasonPassFacade = seasonPassFacade_;
  enterPetRoomSubscription_ =
      resetLittlePirrinGameFacade_->RegisterOnEnterPetRoomEvent([displayPetRoomFacade, seasonPassFacade] {
        displayPetRoomFacade->ShowPetRoom();
        seasonPassFacade->InitializeSeasonPassInfoHint();
      });
}

ENGINE_DI_FACTORY(SendLeaveGameProtocolCommand)
ENGINE_DI_FACTORY(ResetLittlePirrinGameFacade)
ENGINE_DI_FACTORY(LeaveLittlePirrinGameSetter)

}  // namespace GameLogic::LittlePirrinGame
