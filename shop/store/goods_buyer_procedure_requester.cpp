/*
 * Buys one catalogue goods and brings the game's state up to date afterwards. BuyGoods keeps a
 * copy of the item and sends the request; OnAnswer_ either reports the refusal or starts a chain
 * of achievement check, currency update and item-count query, each begun when the one before it
 * ends. The bag is rebuilt last, and then the caller's success action runs. Item, action and
 * subscriptions are members, so one purchase is tracked at a time.
 */
#include "shop/store/goods_buyer_procedure_requester.h"

#include "achievements/achievement_status.h"
#include "achievements/consume_treasure_record_handler.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "network/commands/store_commands.h"
#include "network/queued/queued_steps.h"
#include "shop/localdata/shop_records.h"
#include "shop/shop_initializers.h"
#include "shop/store/store_row_texts.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "ui/currency/currency_tags.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::IAPSystem {

GoodsBuyerProcedureRequester::GoodsBuyerProcedureRequester(
    std::shared_ptr<GameNetwork::PurchaseStoreItemCommand> purchaseStoreItemCommand,
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand,
    std::shared_ptr<GameNetwork::GetPlayerItemCountQueueCommand> getPlayerItemCountQueueCommand,
    std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> diamondPresenter,
    std::shared_ptr<PlayerItemCountInitializer> playerItemCountInitializer,
    std::shared_ptr<AchievementSystem::ConsumeTreasureRecordHandler> consumeTreasureRecordHandler,
    std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger> checkAchievementStatus,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory)
    : purchaseStoreItemCommand_(std::move(purchaseStoreItemCommand)),
      updateCurrencyDisplayQueueCommand_(std::move(updateCurrencyDisplayQueueCommand)),
      getPlayerItemCountQueueCommand_(std::move(getPlayerItemCountQueueCommand)),
      diamondPresenter_(std::move(diamondPresenter)),
      playerItemCountInitializer_(std::move(playerItemCountInitializer)),
      consumeTreasureRecordHandler_(std::move(consumeTreasureRecordHandler)),
      checkAchievementStatus_(std::move(checkAchievementStatus)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      accountInfo_(std::move(accountInfo)),
      purchasedHistory_(std::move(purchasedHistory)) {}

// With a price of 30, a shown balance of 30 passes and 29 does not. BuyGoods does not repeat this
// check, so the caller has to ask first.
bool GoodsBuyerProcedureRequester::CanBuyFromGame(const GameNetwork::ItemObject& item) const {
  if (item.PaymentType != 1) return true;
  return diamondPresenter_->GetCurrentAmount() >= StorePriceAmount(item);
}

void GoodsBuyerProcedureRequester::BuyGoods(const GameNetwork::ItemObject& item, const std::string& receipt) {
  // Copied because OnAnswer_ needs the payment type and price after the caller's reference may be
  // gone.
  item_ = item;
  answerSubscription_ = purchaseStoreItemCommand_->SendPurchaseStoreItemProtocol(
      accountInfo_->PlayerIdText(), item.GoodsID, receipt,
      [this](std::shared_ptr<GameNetwork::PurchaseStoreItemResultPackage> reply) {
        OnAnswer_(reply->Result);
      });
}

void GoodsBuyerProcedureRequester::OnAnswer_(bool result) {
  if (!result) {
    // A refused money purchase leaves the pending history, so the replay step does not send its
    // receipt again.
    if (item_.PaymentType == 0) purchasedHistory_->RemoveFirstPurchasedProduct();
    simpleTipViewPresenter_->SetTitle("Purchase error.");
    simpleTipViewPresenter_->Open();
    // Drops the action of the refused purchase; otherwise it would run at the end of a later,
    // unrelated one.
    onPurchasedCreditItemSuccess_ = [] {};
    return;
  }
  simpleTipViewPresenter_->SetTitle(
      FillFirstPlaceholder(localizationTextHandler_->GetTextByKey("PurchaseSuccess_1"), ""));
  simpleTipViewPresenter_->Open();
  // Only diamonds count as diamonds spent.
  if (item_.PaymentType == 1) consumeTreasureRecordHandler_->IncreaseConsumedDiamond(StorePriceAmount(item_));
  // Each handler is registered before its command starts, so an end reported at once is still
  // caught.
  checkAchievementStatus_->RegisterOnEnd([this] {
    currencySubscription_ = updateCurrencyDisplayQueueCommand_->RegisterOnEndOfExecuted([this] {
      itemCountSubscription_ = getPlayerItemCountQueueCommand_->RegisterOnEndOfExecuted([this] {
        // Has to wait for the count query, because the bag is rebuilt from the last count answer;
        // run earlier, it would show the counts from before the purchase.
        playerItemCountInitializer_->InitializePlayerItemCount();
        // The member is emptied before the action is called. The action therefore runs once, and
        // if it registers a new one for the next purchase, that one is kept.
        auto action = std::exchange(onPurchasedCreditItemSuccess_, [] {});
        action();
      });
      getPlayerItemCountQueueCommand_->Execute();
    });
    updateCurrencyDisplayQueueCommand_->Execute();
  });
  // Starts the chain, after its first handler is in place.
  checkAchievementStatus_->Request();
}

ENGINE_DI_FACTORY(GoodsBuyerProcedureRequester)

}  // namespace GameLogic::IAPSystem
