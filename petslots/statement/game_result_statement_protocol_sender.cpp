/*
 * Runs the requests as a chain of callbacks in which a step starts from the end of the one before
 * it, so the order lives in the registrations and not in one function. The callbacks capture a
 * bare this, so the sender has to outlive the chain. The finish listener has to be registered
 * before the last step runs, or that run ends without telling anyone.
 */
#include "petslots/statement/game_result_statement_protocol_sender.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/currency_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/queued/queued_steps.h"
#include "petroom/holders/room_holders.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/gateway/game_score_exchanger.h"
#include "petslots/selecting/select_pet_control.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/currency/currency_type.h"

namespace GameLogic::PetSlotSystem {

GameResultStatementProtocolSender::GameResultStatementProtocolSender(
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<PetRoomSystem::PetRoomInfoConditionalCommandTrigger> petRoomInfoConditionalCommandTrigger,
    std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
    std::shared_ptr<GameScoreExchanger> gameScoreExchanger,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> addPlayerPetIntimacyProtocolHolder,
    std::shared_ptr<SelectPetControl> selectPetControl,
    std::shared_ptr<GameNetwork::PlayerUseCreditCommand> playerUseCreditCommand,
    std::shared_ptr<PetRoomSystem::SpendTotalCreditHolder> spendTotalCreditHolder,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand)
    : addCurrencyHandler_(std::move(addCurrencyHandler)),
      petRoomInfoConditionalCommandTrigger_(std::move(petRoomInfoConditionalCommandTrigger)),
      increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
      gameScoreExchanger_(std::move(gameScoreExchanger)),
      petRoomModel_(std::move(petRoomModel)),
      addPlayerPetIntimacyProtocolHolder_(std::move(addPlayerPetIntimacyProtocolHolder)),
      selectPetControl_(std::move(selectPetControl)),
      playerUseCreditCommand_(std::move(playerUseCreditCommand)),
      spendTotalCreditHolder_(std::move(spendTotalCreditHolder)),
      accountInfo_(std::move(accountInfo)),
      updateCurrencyDisplayQueueCommand_(std::move(updateCurrencyDisplayQueueCommand)) {}

void GameResultStatementProtocolSender::SendGameResultProtocol() {
  // Registered before Request, so that even an answer arriving during the call finds its listener.
  petRoomInfoConditionalCommandTrigger_->RegisterOnTriggerEndEvent([this] { SendYarn_(); });
  petRoomInfoConditionalCommandTrigger_->Request();
}

// The intimacy gain serves as the score that is exchanged, so yarn follows from the same number as
// the cat's progress.
void GameResultStatementProtocolSender::SendYarn_() {
  // The holder reads back no less than 0, so a lost game grants nothing.
  const int yarn =
      gameScoreExchanger_->ExchangeScoreToYarn(increasePetIntimacyHolder_->GetIncreaseIntimacyAmount());
  // The amount is queued and the listener set before anything is sent. A yarn of 0 is queued and
  // sent like any other amount, so the chain still goes on through the finish event.
  addCurrencyHandler_->AddCurrencyQueueData({GameUI::CurrencyType::Yarn, yarn});
  addCurrencyHandler_->RegisterOnIncreasedFinished([this] { SendSpentCredit_(); });
  addCurrencyHandler_->SendQueueCurrencyProtocol();
}

void GameResultStatementProtocolSender::SendSpentCredit_() {
  const int spent = spendTotalCreditHolder_->GetSpendCreditAmount();
  // With nothing spent there is no request to answer and no currency display to wait for, so the
  // chain goes straight to its last step.
  if (spent <= 0) return ApplyPetState_();
  useCreditAnswer_ =
      playerUseCreditCommand_->SendPlayerUseCreditProtocol(accountInfo_->PlayerIdText(), spent, [this](auto) {
        // The answer's content is not used; its arrival starts the display update. The listener is
        // set before Execute so that an update finishing at once is not missed, and its handle is
        // a member because this lambda may return before the update ends.
        displayEnd_ =
            updateCurrencyDisplayQueueCommand_->RegisterOnEndOfExecuted([this] { ApplyPetState_(); });
        updateCurrencyDisplayQueueCommand_->Execute();
      });
}

void GameResultStatementProtocolSender::ApplyPetState_() {
  // The room may have no current cat. Only the model update is skipped then; the panel refresh and
  // the finish callback still run.
  if (auto petModel = petRoomModel_->GetCurrentPetModel()) {
    petModel->SetPetIntimacy(addPlayerPetIntimacyProtocolHolder_->GetPetLevel(),
                             addPlayerPetIntimacyProtocolHolder_->GetPetIntimacy());
    // Takes no argument, so the new level and intimacy are put into the model first.
    petModel->SetCurrentUpgradeAmount();
  }
  selectPetControl_->SetCurrentPetExp();
  // Moving the listener out and resetting the slot before the call lets the listener register a
  // new one for the next chain without it being wiped afterwards. The slot gets an empty lambda
  // because a moved-from std::function has an unspecified state, and calling an empty one throws.
  auto finished = std::move(onReceivedGameResultProtocolEvent_);
  onReceivedGameResultProtocolEvent_ = [] {};
  finished();
}

ENGINE_DI_FACTORY(GameResultStatementProtocolSender)

}  // namespace GameLogic::PetSlotSystem
