/*
 * Keeps the game's credit and its spent coins in step, and runs the purchase path. Set-up goes
 * from the setter to the facade, which sets up the buy button and listens to it. A click plays the
 * sound, opens the store, and a successful purchase comes back through the facade to the
 * presenter, which updates the view. The facade and whoever takes stakes must share one presenter,
 * as the counts live there.
 */
#include "slotgame/credit/little_pirrin_game_credit.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "slotgame/game_system_store_panel_handler.h"

namespace GameLogic::LittlePirrinGame {

void LittlePirrinGameCreditPresenter::SetEnterFeedRoomCredits(int credits) {
  currentPlayerCredit_ = credits;
  currentSpendCredit_ = 0;
  view_->SetNumberWithoutAnimation(currentPlayerCredit_);
}

// Moves the amount from one count to the other, so their sum is unchanged: 1000 and 0 become 800
// and 200 after a stake of 200. No lower limit is applied here.
void LittlePirrinGameCreditPresenter::DecreaseCredit(int decreaseAmount) {
  currentPlayerCredit_ -= decreaseAmount;
  currentSpendCredit_ += decreaseAmount;
  view_->SetNumberWithoutAnimation(currentPlayerCredit_);
}

// Spent coins stay as they are, since a gain is not a returned stake.
void LittlePirrinGameCreditPresenter::IncreaseCreditByLuckCoinItem(int increasingAmount) {
  currentPlayerCredit_ += increasingAmount;
  view_->SetNumberWithIncreasingAnimation(currentPlayerCredit_);
}

void LittlePirrinGameCreditPresenter::SetPurchasedPlayerCredit(int purchasedCredit) {
  // Replaces the credit instead of adding to it: with 200 spent and an account figure of 1500, the
  // credit becomes 1300. Passing only the coins bought would give a wrong count.
  currentPlayerCredit_ = purchasedCredit - currentSpendCredit_;
  view_->SetNumberWithIncreasingAnimation(currentPlayerCredit_);
}

void LittlePirrinGameBuyCreditButtonPresenter::SetUp() {
  clickSubscription_ = littlePirrinGameBuyCreditButtonView_->RegisterOnClickCreditEvent([this] {
    littlePirrinGameBuyCreditButtonView_->PlayClickSound();
    onClickCreditEvent_();
  });
}

void LittlePirrinGameCreditFacade::SetUp() {
  littlePirrinGameBuyCreditButtonPresenter_->SetUp();
  buyButtonSubscription_ =
      littlePirrinGameBuyCreditButtonPresenter_->RegisterOnClickCreditEvent([this] { OpenStore(); });
}

void LittlePirrinGameCreditFacade::InitializeEnterGameCredit() {
  littlePirrinGameCreditPresenter_->SetEnterFeedRoomCredits(accountInfo_->CurrentCredits);
}

void LittlePirrinGameCreditFacade::OpenStore() {
  // Registered before the store is shown, so a purchase made there finds its listener.
  purchaseSubscription_ = gameSystemStorePanelHandler_->RegisterOnSuccessPurchaseCreditEvent(
      [this](int purchasedCredit) { PlayerPurchaseCreditEvent_(purchasedCredit); });
  // Given ahead of ShowStore() so the store opens with the current spent figure.
  gameSystemStorePanelHandler_->SetGameSpendCoin(littlePirrinGameCreditPresenter_->GetSpendCredits());
  gameSystemStorePanelHandler_->ShowStore();
}

void LittlePirrinGameCreditFacade::PlayerPurchaseCreditEvent_(int purchasedCredit) {
  littlePirrinGameCreditPresenter_->SetPurchasedPlayerCredit(purchasedCredit);
  gameSystemStorePanelHandler_->SetGameSpendCoin(littlePirrinGameCreditPresenter_->GetSpendCredits());
  // Told last, so a listener that reads the credit sees the purchase already counted.
  playerPurchaseCreditEvent_();
}

void LittlePirrinGameCreditSetter::SetUp() { littlePirrinGameCreditFacade_->SetUp(); }

ENGINE_DI_FACTORY(LittlePirrinGameCreditPresenter)
ENGINE_DI_FACTORY(LittlePirrinGameBuyCreditButtonPresenter)
ENGINE_DI_FACTORY(LittlePirrinGameCreditFacade)
ENGINE_DI_FACTORY(LittlePirrinGameCreditSetter)
ENGINE_DI_FACTORY(LittlePirrinGameAddCreditToContinueObserver)

}  // namespace GameLogic::LittlePirrinGame
