/*
 * Spends the player's currencies in two layers: a checker that asks for confirmation and a
 * presenter that carries out the spend. Coin, diamond and silver-vine spends refresh the account,
 * compare balance and price, send the request, ask for the achievement status and refresh once
 * more; then the counters are written and success is signalled. Each stage is started by the
 * callback of the one before, so a method may return before its outcome is known. A shortage ends
 * the chain with a tip or the diamond purchase dialog, and no success event follows.
 */
#include "ui/currency/consume_currency.h"

#include "achievements/achievement_status.h"
#include "achievements/consume_treasure_record_handler.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "network/commands/currency_commands.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "shop/purchase_check_tip_presenter.h"
#include "shop/purchase_diamond_tip_handler.h"
#include "ui/currency/currency_type.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

ConsumeCurrencyPresenter::ConsumeCurrencyPresenter(
    std::shared_ptr<ConsumeCurrencyModel> consumeCurrencyModel,
    std::shared_ptr<SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameNetwork::PlayerUseCreditCommand> playerUseCreditCommand,
    std::shared_ptr<GameNetwork::PlayerUseDiamondCommand> playerUseDiamondCommand,
    std::shared_ptr<GameNetwork::PlayerUseSilverVineCommand> playerUseSilverVineCommand,
    std::shared_ptr<GameLogic::IAPSystem::PurchaseDiamondTipHandler> purchaseDiamondTipHandler,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfoQueueCommand,
    std::shared_ptr<GameLogic::AchievementSystem::ConsumeTreasureRecordHandler> consumeTreasureRecordHandler,
    std::shared_ptr<GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger>
        checkAchievementStatusCommandTrigger,
    std::shared_ptr<GameLogic::AchievementSystem::AchievementStatusChecker> achievementStatusChecker,
    std::shared_ptr<GameNetwork::GameCurrencyNumberWriter> gameCurrencyNumberWriter)
    : consumeCurrencyModel_(std::move(consumeCurrencyModel)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      playerUseCreditCommand_(std::move(playerUseCreditCommand)),
      playerUseDiamondCommand_(std::move(playerUseDiamondCommand)),
      playerUseSilverVineCommand_(std::move(playerUseSilverVineCommand)),
      purchaseDiamondTipHandler_(std::move(purchaseDiamondTipHandler)),
      accountInfo_(std::move(accountInfo)),
      getAccountInfoQueueCommand_(std::move(getAccountInfoQueueCommand)),
      consumeTreasureRecordHandler_(std::move(consumeTreasureRecordHandler)),
      checkAchievementStatusCommandTrigger_(std::move(checkAchievementStatusCommandTrigger)),
      achievementStatusChecker_(std::move(achievementStatusChecker)),
      gameCurrencyNumberWriter_(std::move(gameCurrencyNumberWriter)) {}

void ConsumeCurrencyPresenter::RegisterOnConsume(std::function<void()> action) {
  // The action is kept by the model, whose event the presenter triggers after a completed spend or
  // a check-only ConsumeCoin. A shortage or a refused spend does not trigger it.
  consumeCurrencyModel_->RegisterOnConsumeSuccess(std::move(action));
}

void ConsumeCurrencyPresenter::RefreshAccount_(std::function<void()> next) {
  // The callback is registered before Execute, so that an end reached during that call is not
  // missed. There is one subscription field for all refreshes, so a new refresh overwrites the
  // subscription of the one before; the chains here therefore start a refresh only after the
  // previous one has ended.
  refreshSubscription_ = getAccountInfoQueueCommand_->RegisterOnEndOfExecuted(std::move(next));
  getAccountInfoQueueCommand_->Execute();
}

void ConsumeCurrencyPresenter::FinishSpend_() {
  // The balances fetched before the spend are out of date by now, hence this second refresh. The
  // counters are written before the event, so listeners already find the new balance on screen.
  RefreshAccount_([this] {
    gameCurrencyNumberWriter_->WriteAccountCurrency();
    consumeCurrencyModel_->TriggerConsumeSuccessEvent();
  });
}

void ConsumeCurrencyPresenter::ShowNotSufficientMessage_() {
  simpleTipViewPresenter_->Open();
  // This one text serves coins, silver vines and yarn. A shortage of diamonds opens the purchase
  // dialog instead.
  simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("CreditIsNotSufficient"));
}

void ConsumeCurrencyPresenter::ConsumeCoin(int consumeCoinAmount, bool withoutConsumeCoin) {
  // The amount waits in a field and is read when the refresh ends, so a second call made before
  // that moment changes the price the first one goes on with.
  consumeCreditAmount_ = consumeCoinAmount;
  RefreshAccount_([this, withoutConsumeCoin] {
    const int amount = consumeCreditAmount_;
    // A balance equal to the price is enough: with 100 coins a price of 100 passes, and 101 brings
    // up the tip.
    if (accountInfo_->CurrentCredits < amount) return ShowNotSufficientMessage_();
    // The check-only mode: enough coins count as success at once. No spend is sent, nothing is
    // added to the consumed-treasure record and no achievement status is requested.
    if (withoutConsumeCoin) {
      gameCurrencyNumberWriter_->WriteAccountCurrency();
      consumeCurrencyModel_->TriggerConsumeSuccessEvent();
      return;
    }
    // Acceptance is judged by comparing balances, so accountInfo_ must still hold the balance from
    // before the spend when the answer arrives. With 500 coins and a price of 120, an answer of
    // 380 means paid and an answer of 500 means refused. A price of 0 leaves the balance unchanged
    // too, which is why the test applies just to amounts above 0.
    spendSubscription_ = playerUseCreditCommand_->SendPlayerUseCreditProtocol(
        accountInfo_->PlayerIdText(), amount, [this, amount](auto answer) {
          // A refused spend leaves the balance as it was: nothing was paid, so nothing succeeds.
          if (amount > 0 && answer->CurrentCredits == accountInfo_->CurrentCredits)
            return ShowNotSufficientMessage_();
          // Recorded only after the refusal test, so refused spends do not count, and before the
          // status request, so that the request follows the updated record.
          consumeTreasureRecordHandler_->IncreaseConsumedCoin(amount);
          // The end handler has to be in place before Request. It carries the chain on: without it
          // the spend would be paid, but the counters and the success event would not follow.
          checkAchievementStatusCommandTrigger_->RegisterOnEnd([this] { FinishSpend_(); });
          checkAchievementStatusCommandTrigger_->Request();
        });
  });
}

void ConsumeCurrencyPresenter::ConsumeDiamond(int consumeDiamondAmount) {
  consumeDiamondAmount_ = consumeDiamondAmount;
  RefreshAccount_([this] {
    const int amount = consumeDiamondAmount_;
    // The purchase dialog is given the full price and not the shortfall: with 30 diamonds and a
    // price of 50 it receives 50.
    if (accountInfo_->CurrentDiamonds < amount) return purchaseDiamondTipHandler_->OpenPurchaseUI(amount);
    spendSubscription_ = playerUseDiamondCommand_->SendPlayerUseDiamondProtocol(
        accountInfo_->PlayerIdText(), amount, [this, amount](auto answer) {
          // The same balance comparison as for coins, but a refusal leads to the purchase dialog,
          // just as a shortage does.
          if (amount > 0 && answer->CurrentDiamonds == accountInfo_->CurrentDiamonds) {
            purchaseDiamondTipHandler_->OpenPurchaseUI(amount);
            return;
          }
          consumeTreasureRecordHandler_->IncreaseConsumedDiamond(amount);
          checkAchievementStatusCommandTrigger_->RegisterOnEnd([this] {
            // The achievement notice is checked as soon as the new status is in, ahead of the
            // closing refresh, and so before the success listeners run. The coin and silver-vine
            // spends go straight to FinishSpend_.
            achievementStatusChecker_->CheckNotify();
            FinishSpend_();
          });
          checkAchievementStatusCommandTrigger_->Request();
        });
  });
}

void ConsumeCurrencyPresenter::ConsumeSilverVineAmount(int consumeSilverVineAmount) {
  consumeSilverVineAmount_ = consumeSilverVineAmount;
  RefreshAccount_([this] {
    const int amount = consumeSilverVineAmount_;
    if (accountInfo_->CurrentSilverVines < amount) return ShowNotSufficientMessage_();
    // The consumed-treasure record has no silver-vine counter.
    spendSubscription_ = playerUseSilverVineCommand_->SendPlayerUseSilverVineProtocol(
        accountInfo_->PlayerIdText(), amount, [this](auto) {
          // Although nothing is recorded for silver vines, the achievement status is still
          // requested, and its end is what leads on to FinishSpend_.
          checkAchievementStatusCommandTrigger_->RegisterOnEnd([this] { FinishSpend_(); });
          checkAchievementStatusCommandTrigger_->Request();
        });
  });
}

void ConsumeCurrencyPresenter::ConsumeYarn(int consumeYarnAmount) {
  consumeYarnAmount_ = consumeYarnAmount;
  RefreshAccount_([this] {
    if (accountInfo_->CurrentYarns < consumeYarnAmount_) ShowNotSufficientMessage_();
  });
}

ConsumeCurrencyChecker::ConsumeCurrencyChecker(
    std::shared_ptr<ItemQueryTipPresenter> itemQueryTipPresenter,
    std::shared_ptr<ConsumeCurrencyPresenter> consumeCurrencyPresenter,
    std::shared_ptr<GameLogic::IAPSystem::PurchaseCheckTipPresenter> purchaseCheckTipPresenter,
    std::shared_ptr<SpriteWareHouse> storePaymentWareHouse)
    : itemQueryTipPresenter_(std::move(itemQueryTipPresenter)),
      consumeCurrencyPresenter_(std::move(consumeCurrencyPresenter)),
      purchaseCheckTipPresenter_(std::move(purchaseCheckTipPresenter)),
      storePaymentWareHouse_(
          Engine::ComponentHandle<SpriteWareHouse>::From(std::move(storePaymentWareHouse))) {}

void ConsumeCurrencyChecker::OpenItemQuery_(int payment, int amount, const std::string& purchaseItemName,
                                            std::function<void()> spend) {
  // The spend is stored in the confirm handler, so it runs on confirmation alone. The query is
  // closed first, because the spend may open a tip or a purchase dialog of its own, which should
  // not meet a query that is still open.
  itemQueryTipPresenter_->RegisterOnClickConfirmButton([this, spend = std::move(spend)] {
    itemQueryTipPresenter_->Close();
    spend();
  });
  itemQueryTipPresenter_->RegisterOnClickCancelButton([this] { itemQueryTipPresenter_->Close(); });
  itemQueryTipPresenter_->SetPaymentSprite(payment);
  // The last argument tells the presenter whether there is an item name to show; an empty name
  // passes false.
  itemQueryTipPresenter_->SetItemConsumptionContent(purchaseItemName, amount, !purchaseItemName.empty());
  itemQueryTipPresenter_->Open();
}

void ConsumeCurrencyChecker::OpenPurchaseCheck_(int payment, int amount, const std::string& consumeMessage,
                                                std::function<void()> spend) {
  // Works like the item query, with the confirm sound added. Hiding again comes before the spend,
  // so that a dialog opened by the spend finds this one gone.
  purchaseCheckTipPresenter_->RegisterOnClickConfirmButtonEvent([this, spend = std::move(spend)] {
    purchaseCheckTipPresenter_->PlayOnConfirmButtonClickedSound();
    purchaseCheckTipPresenter_->Hide();
    spend();
  });
  purchaseCheckTipPresenter_->RegisterOnClickCancelButtonEvent([this] {
    purchaseCheckTipPresenter_->Hide();
    purchaseCheckTipPresenter_->PlayOnCancelButtonClickedSound();
  });
  // The number of the currency type doubles as the index into the payment pictures. The order of
  // the pictures in that store therefore has to follow the CurrencyType values, or the dialog
  // shows the wrong currency.
  purchaseCheckTipPresenter_->SetConsumeSprite(storePaymentWareHouse_->GetSprite(payment));
  purchaseCheckTipPresenter_->SetTitleText(consumeMessage);
  purchaseCheckTipPresenter_->SetConsumeAmount(amount);
  purchaseCheckTipPresenter_->Open();
}

void ConsumeCurrencyChecker::ConsumeCoinWithItem(int consumedCoinAmount,
                                                 const std::string& purchaseItemName) {
  // The amount is captured by value because the button is clicked after this method has returned.
  // Passing false makes ConsumeCoin really pay and not just check the balance.
  OpenItemQuery_(
      static_cast<int>(CurrencyType::Coin), consumedCoinAmount, purchaseItemName,
      [this, consumedCoinAmount] { consumeCurrencyPresenter_->ConsumeCoin(consumedCoinAmount, false); });
}

void ConsumeCurrencyChecker::ConsumeDiamondWithItem(int consumedDiamondAmount,
                                                    const std::string& purchaseItemName) {
  // The balance is not looked at before the query opens. A shortage shows up after the
  // confirmation, when ConsumeDiamond offers the purchase dialog.
  OpenItemQuery_(
      static_cast<int>(CurrencyType::Diamond), consumedDiamondAmount, purchaseItemName,
      [this, consumedDiamondAmount] { consumeCurrencyPresenter_->ConsumeDiamond(consumedDiamondAmount); });
}

void ConsumeCurrencyChecker::ConsumeSilverVineWithItem(int consumedSilverVileAmount,
                                                       const std::string& purchaseItemName) {
  OpenItemQuery_(static_cast<int>(CurrencyType::SilverVine), consumedSilverVileAmount, purchaseItemName,
                 [this, consumedSilverVileAmount] {
                   consumeCurrencyPresenter_->ConsumeSilverVineAmount(consumedSilverVileAmount);
                 });
}

void ConsumeCurrencyChecker::ConsumeCoinWithCheck(int consumedCoinAmount, const std::string& consumeMessage) {
  // Differs from ConsumeCoinWithItem in the dialog alone: the caller supplies the whole message
  // here, not an item name. The spend that follows is the same.
  OpenPurchaseCheck_(
      static_cast<int>(CurrencyType::Coin), consumedCoinAmount, consumeMessage,
      [this, consumedCoinAmount] { consumeCurrencyPresenter_->ConsumeCoin(consumedCoinAmount, false); });
}

void ConsumeCurrencyChecker::ConsumeDiamondWithCheck(int consumedDiamondAmount,
                                                     const std::string& consumeMessage) {
  OpenPurchaseCheck_(
      static_cast<int>(CurrencyType::Diamond), consumedDiamondAmount, consumeMessage,
      [this, consumedDiamondAmount] { consumeCurrencyPresenter_->ConsumeDiamond(consumedDiamondAmount); });
}

void ConsumeCurrencyChecker::RegisterOnConsumeSuccess(std::function<void()> action) {
  // Passed on to the presenter, so the action covers spends confirmed in either dialog as well as
  // those started on that presenter directly. Cancelling a dialog does not run it.
  consumeCurrencyPresenter_->RegisterOnConsume(std::move(action));
}

ENGINE_DI_FACTORY(ConsumeCurrencyModel)
ENGINE_DI_FACTORY(ConsumeCurrencyPresenter)
ENGINE_DI_FACTORY(ConsumeCurrencyChecker)

}  // namespace GameUI
