/*
 * Links the store presenter to the running game. SetUp prepares the presenter and attaches the two
 * tab actions; opening the store, by ShowStore or by a tab, first attaches the purchase action and
 * then shows the page. A purchase total travels from the presenter through that action to the
 * listener registered here.
 */
#include "slotgame/game_system_store_panel_handler.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/shell/game_system_store.h"
#include "ui/currency/currency_tags.h"

namespace GameLogic::GameSystem {

GameSystemStorePanelHandler::GameSystemStorePanelHandler(
    std::shared_ptr<GameSystemStorePresenter> gameSystemStorePresenter,
    std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> coinPresenter,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : gameSystemStorePresenter_(std::move(gameSystemStorePresenter)),
      coinPresenter_(std::move(coinPresenter)),
      accountInfo_(std::move(accountInfo)) {}

void GameSystemStorePanelHandler::SetUp() {
  gameSystemStorePresenter_->SetUp();
  coinTabSubscription_ = gameSystemStorePresenter_->RegisterOnPressCoinButtonEvent([this] {
    PassPurchaseHandlerOn_();
    gameSystemStorePresenter_->ShowStore(StoreEnum::Coin);
  });
  diamondTabSubscription_ = gameSystemStorePresenter_->RegisterOnPressDiamondButtonEvent([this] {
    PassPurchaseHandlerOn_();
    gameSystemStorePresenter_->ShowStore(StoreEnum::Diamond);
  });
}

Engine::Subscription GameSystemStorePanelHandler::RegisterOnSuccessPurchaseCreditEvent(
    std::function<void(int)> action) {
  return onSuccessPurchaseCreditEvent_.Register(std::move(action));
}

void GameSystemStorePanelHandler::SetGameSpendCoin(int spendCoinAmount) {
  // The amount is the total spent so far, not a step: with 1000 credits, passing 150 and then 200
  // shows 850 and then 800.
  coinPresenter_->SetNumber(accountInfo_->CurrentCredits - spendCoinAmount);
}

void GameSystemStorePanelHandler::ShowStore() {
  PassPurchaseHandlerOn_();
  gameSystemStorePresenter_->ShowStore(StoreEnum::Coin);
}

void GameSystemStorePanelHandler::PassPurchaseHandlerOn_() {
  // Assigning over purchaseSubscription_ at every opening leaves this handler holding one purchase
  // registration, however often the tabs are pressed.
  purchaseSubscription_ = gameSystemStorePresenter_->RegisterOnSuccessPurchaseCreditEvent(
      [this](int currentCredits) { onSuccessPurchaseCreditEvent_.Invoke(currentCredits); });
}

ENGINE_DI_FACTORY(GameSystemStorePanelHandler)

}  // namespace GameLogic::GameSystem
