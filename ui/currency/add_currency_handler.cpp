/*
 * Sends currency grants as a chain in the order coin, diamond, yarn, silver vine, where the answer
 * to one request starts the next step. Both public send methods set up the amounts record and then
 * enter the chain at its head. The last step refreshes the currency display if something was sent,
 * then runs the registered handler. A chain should end before the next one starts, because they
 * share the record and the one answer subscription.
 */
#include "ui/currency/add_currency_handler.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/currency_commands.h"
#include "network/queued/queued_steps.h"

namespace GameUI {

namespace {
// Every grant is sent without an action of its own.
constexpr int kActionId = 0;
}  // namespace

AddCurrencyHandler::AddCurrencyHandler(
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameNetwork::AddPlayerCreditCommand> addPlayerCreditCommand,
    std::shared_ptr<GameNetwork::AddPlayerDiamondCommand> addPlayerDiamondCommand,
    std::shared_ptr<GameNetwork::AddPlayerYarnCommand> addPlayerYarnCommand,
    std::shared_ptr<GameNetwork::AddPlayerSilverVineCommand> addPlayerSilverVineCommand,
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplay)
    : accountInfo_(std::move(accountInfo)),
      addPlayerCreditCommand_(std::move(addPlayerCreditCommand)),
      addPlayerDiamondCommand_(std::move(addPlayerDiamondCommand)),
      addPlayerYarnCommand_(std::move(addPlayerYarnCommand)),
      addPlayerSilverVineCommand_(std::move(addPlayerSilverVineCommand)),
      updateCurrencyDisplayQueueCommand_(std::move(updateCurrencyDisplay)) {}

void AddCurrencyHandler::SendIncreaseCurrencyProtocol(std::shared_ptr<AddCurrencyAmountData> data) {
  // The record must not be null, as the steps read it without a check. Each step reads its own
  // amount when its turn comes, so changing the record meanwhile alters the grants still to be
  // sent.
  addCurrencyAmountData_ = std::move(data);
  SendCoin_();
}

void AddCurrencyHandler::SendQueueCurrencyProtocol() {
  AddCurrencyAmountData& amounts = *addCurrencyAmountData_;
  // The record still holds the previous grant, so it is zeroed before adding up. Queued entries of
  // Coin 50, Coin 30 and Diamond 5 then give Coin 80 and Diamond 5: two requests, not three.
  amounts.ClearData();
  for (const auto& entry : addCurrencyQueueData_) {
    switch (entry.CurrencyType) {
      case CurrencyType::Diamond:
        amounts.Diamond += entry.CurrencyAmount;
        break;
      case CurrencyType::Coin:
        amounts.Coin += entry.CurrencyAmount;
        break;
      case CurrencyType::Yarn:
        amounts.Yarn += entry.CurrencyAmount;
        break;
      case CurrencyType::SilverVine:
        amounts.SilverVine += entry.CurrencyAmount;
        break;
      default:
        break;
    }
  }
  // Emptied before sending, so entries queued while the requests are under way wait for the next
  // send and are not granted twice.
  addCurrencyQueueData_.clear();
  SendCoin_();
}

void AddCurrencyHandler::SendCoin_() {
  const int amount = addCurrencyAmountData_->Coin;
  // An amount of zero or less sends nothing and moves straight on. If that holds for all four,
  // Finish_ is reached within the caller's own call.
  if (amount <= 0) return SendDiamond_();
  answerSubscription_ = addPlayerCreditCommand_->SendAddCreditProtocol(
      accountInfo_->PlayerIdText(), amount, kActionId, [this](auto) { SendDiamond_(); });
}

void AddCurrencyHandler::SendDiamond_() {
  const int amount = addCurrencyAmountData_->Diamond;
  if (amount <= 0) return SendYarn_();
  answerSubscription_ = addPlayerDiamondCommand_->SendAddDiamondProtocol(
      accountInfo_->PlayerIdText(), amount, kActionId, [this](auto) { SendYarn_(); });
}

void AddCurrencyHandler::SendYarn_() {
  const int amount = addCurrencyAmountData_->Yarn;
  if (amount <= 0) return SendSilverVine_();
  answerSubscription_ = addPlayerYarnCommand_->SendAddPlayerYarnProtocol(
      accountInfo_->PlayerIdText(), amount, kActionId, [this](auto) { SendSilverVine_(); });
}

void AddCurrencyHandler::SendSilverVine_() {
  const int amount = addCurrencyAmountData_->SilverVine;
  if (amount <= 0) return Finish_();
  answerSubscription_ = addPlayerSilverVineCommand_->SendAddPlayerSilverVineProtocol(
      accountInfo_->PlayerIdText(), amount, kActionId, [this](auto) { Finish_(); });
}

void AddCurrencyHandler::Finish_() {
  answerSubscription_ = {};
  // The balances are read back whenever a grant was sent: a negative amount elsewhere in the record must not
  // leave the counters showing the balance from before it.
  const AddCurrencyAmountData& amounts = *addCurrencyAmountData_;
  const bool anySent = amounts.Coin > 0 || amounts.Diamond > 0 || amounts.Yarn > 0 || amounts.SilverVine > 0;
  if (!anySent) {
    // Runs a copy, because the handler may register a new one while it runs, and that would
    // destroy the function being executed.
    auto finished = onIncreasedFinished_;
    finished();
    return;
  }
  // Registered before Execute, so that an end reached during that call is not missed.
  displaySubscription_ = updateCurrencyDisplayQueueCommand_->RegisterOnEndOfExecuted([this] {
    auto finished = onIncreasedFinished_;
    finished();
  });
  updateCurrencyDisplayQueueCommand_->Execute();
}

ENGINE_DI_FACTORY(AddCurrencyHandler)

}  // namespace GameUI
