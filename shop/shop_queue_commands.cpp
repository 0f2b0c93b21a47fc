/*
 * Sends stored money purchases to the server again, one at a time, as a single queued step.
 * ReplayNext_ takes the front entry of the history, picks the network command for its type and
 * returns; the reply comes back through OnAnswer_, which removes the entry and calls ReplayNext_
 * again. The chain stops at an empty history, a refusal or a final failure, and each of these goes
 * through Finish_, which releases the subscriptions and ends the step. The history itself is the
 * progress marker, so no index is kept.
 */
#include "shop/shop_queue_commands.h"

#include <fmt/format.h>

#include <string>

#include "engine/container/factory.h"
#include "framework/files/int_parser.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/season_pass_commands.h"
#include "network/commands/store_commands.h"
#include "network/records/item_records.h"
#include "shop/get_player_item_count_protocol_holder.h"
#include "shop/localdata/shop_records.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::IAPSystem {

using Logging::GameLogger;
using Logging::LogLevelEnum;

namespace {

// The entry as the log may name it: never its receipt.
std::string EntryName(const RecordPurchasedData& entry) {
  // A purchaseType of 2 with goodsId "15" gives "type 2 goods 15". Keep the receipt out when
  // adding fields, since this text goes into the log.
  return fmt::format("type {} goods {}", entry.purchaseType, entry.goodsId);
}

}  // namespace

// The parameters follow the order of the Inject list in the header; change both together.
RecoverPurchasedDisconnectHistoryConditionalTriggerCommand::
    RecoverPurchasedDisconnectHistoryConditionalTriggerCommand(
        std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> history,
        std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
        std::shared_ptr<GameNetwork::PurchaseStoreGiftPackItemCommand> giftPackCommand,
        std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
        std::shared_ptr<GameNetwork::PurchaseStoreItemCommand> storeItemCommand,
        std::shared_ptr<GameNetwork::PurchaseStorePetApparelGiftPackItemCommand> petApparelGiftPackCommand,
        std::shared_ptr<GameNetwork::PurchasePassTicketCommand> passTicketCommand)
    : history_(std::move(history)),
      accountInfo_(std::move(accountInfo)),
      giftPackCommand_(std::move(giftPackCommand)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      storeItemCommand_(std::move(storeItemCommand)),
      petApparelGiftPackCommand_(std::move(petApparelGiftPackCommand)),
      passTicketCommand_(std::move(passTicketCommand)) {}

// Returns while a request may still be waiting for its reply; the step is over only when Finish_
// calls End_.
void RecoverPurchasedDisconnectHistoryConditionalTriggerCommand::ExecuteCommand() { ReplayNext_(); }

void RecoverPurchasedDisconnectHistoryConditionalTriggerCommand::ReplayNext_() {
  // Loops only past entries that are dropped without a request. Once one is sent the method
  // returns, and the reply carries on the chain.
  while (true) {
    // Read afresh on each pass because removals change the front. The local copy also keeps the
    // entry reference valid while the stored history is altered.
    const auto entries = history_->GetRecordPurchasedArray();
    if (entries.empty()) {
      Finish_();
      return;
    }
    const RecordPurchasedData& entry = entries.front();
    int id = 0;
    try {
      id = GameFramework::ParseIntCell(entry.goodsId);
    } catch (const std::exception&) {
      GameLogger::Log(LogLevelEnum::Error,
                      "Pending purchase dropped, its goods id is not a number: " + EntryName(entry));
      // An id that does not parse, such as "abc", can never be sent. Without the removal the next
      // pass would meet the same front entry and the loop would not end.
      history_->RemoveFirstPurchasedProduct();
      continue;
    }
    const std::string& playerId = accountInfo_->PlayerIdText();
    // The name is captured as text because the entry lives in a local array that is gone by the
    // time the callback runs. The entry is not removed, so the next run starts with it again.
    auto onFinalFailure = [this, name = EntryName(entry)] {
      GameLogger::Log(LogLevelEnum::Error,
                      "Pending purchase not confirmed, kept for the next start: " + name);
      Finish_();
    };
    // There is no default case: a value outside the four types falls out of the switch to the drop
    // below.
    switch (static_cast<RecordPurchasedType>(entry.purchaseType)) {
      case RecordPurchasedType::Diamond:
        // Registered before the send, so a failure raised during the send is not missed. The other
        // cases keep this order too.
        failureSubscription_ = storeItemCommand_->RegisterOnFinalFailure(onFinalFailure);
        answerSubscription_ = storeItemCommand_->SendPurchaseStoreItemProtocol(
            playerId, id, entry.receipt,
            [this](std::shared_ptr<GameNetwork::PurchaseStoreItemResultPackage> reply) {
              OnAnswer_(reply->Result);
            });
        return;
      case RecordPurchasedType::GiftPack:
        failureSubscription_ = giftPackCommand_->RegisterOnFinalFailure(onFinalFailure);
        answerSubscription_ = giftPackCommand_->SendPurchaseStoreGiftPackItemPackage(
            playerId, id, entry.receipt,
            [this](std::shared_ptr<GameNetwork::PurchaseStoreGiftPackItemResultPackage> reply) {
              OnAnswer_(reply->Result);
            });
        return;
      // The one case that also passes the pet id stored with the entry.
      case RecordPurchasedType::PetApparelGiftPack:
        failureSubscription_ = petApparelGiftPackCommand_->RegisterOnFinalFailure(onFinalFailure);
        answerSubscription_ = petApparelGiftPackCommand_->SendPurchaseStorePetApparelGiftPackItemPackage(
            playerId, id, entry.petId, entry.receipt,
            [this](std::shared_ptr<GameNetwork::PurchaseStorePetApparelGiftPackItemResultPackage> reply) {
              OnAnswer_(reply->Result);
            });
        return;
      // Sends the receipt without a goods id, yet the entry's id must still be numeric, since it
      // is parsed before the switch.
      case RecordPurchasedType::SeasonPass:
        failureSubscription_ = passTicketCommand_->RegisterOnFinalFailure(onFinalFailure);
        answerSubscription_ = passTicketCommand_->SendPurchasePassTicketProtocol(
            playerId, entry.receipt,
            [this](std::shared_ptr<GameNetwork::PurchasePassTicketResultPackage> reply) {
              OnAnswer_(reply->Result);
            });
        return;
    }
    // Only a damaged file holds another type.
    GameLogger::Log(LogLevelEnum::Error, "Pending purchase of an unknown type dropped: " + EntryName(entry));
    // Removing the entry lets the loop go on to the next one.
    history_->RemoveFirstPurchasedProduct();
  }
}

// Runs for the replies of all four commands.
void RecoverPurchasedDisconnectHistoryConditionalTriggerCommand::OnAnswer_(bool result) {
  // The request has its answer, so its failure handler is released first; a later failure of the
  // same command must not end this step.
  failureSubscription_.Reset();
  if (!result) {
    simpleTipViewPresenter_->SetTitle("Recover credit purchase failed.");
    simpleTipViewPresenter_->Open();
    Finish_();
    return;
  }
  // The entry sent was the front one, so the first is the one to remove. This has to come before
  // ReplayNext_, which would otherwise send the same purchase again.
  history_->RemoveFirstPurchasedProduct();
  ReplayNext_();
}

// The subscriptions are released before End_, so that no late callback reaches this step once it
// has reported its end.
void RecoverPurchasedDisconnectHistoryConditionalTriggerCommand::Finish_() {
  failureSubscription_.Reset();
  answerSubscription_.Reset();
  End_();
}

ENGINE_DI_FACTORY(RecoverPurchasedDisconnectHistoryConditionalTriggerCommand)

}  // namespace GameLogic::IAPSystem
