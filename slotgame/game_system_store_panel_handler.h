#pragma once
// The in-game store as both mini-games open it: the coin counter shows the account less the coins the game
// has spent, and a credit purchase reports the account's new total to the game.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class AccountInfo;
}
namespace GameLogic::LittlePirrinGame {
class GameCurrencyPresenter;
}
namespace GameUI {
struct CoinTreasureTag;
}

namespace GameLogic::GameSystem {

class GameSystemStorePresenter;

class GameSystemStorePanelHandler {
 public:
  using Inject =
      Engine::DI::Deps<GameSystemStorePresenter,
                       Engine::DI::Tagged<LittlePirrinGame::GameCurrencyPresenter, GameUI::CoinTreasureTag>,
                       GameNetwork::AccountInfo>;
  GameSystemStorePanelHandler(std::shared_ptr<GameSystemStorePresenter> gameSystemStorePresenter,
                              std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> coinPresenter,
                              std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  virtual ~GameSystemStorePanelHandler() = default;

  // Sets the store up; its tabs show their page.
  void SetUp();
  // The action gets the account's coins after a successful coin purchase.
  virtual Engine::Subscription RegisterOnSuccessPurchaseCreditEvent(std::function<void(int)> action);
  // The coin counter shows the account's coins less those the game has spent.
  virtual void SetGameSpendCoin(int spendCoinAmount);
  // The coin page.
  virtual void ShowStore();

 private:
  void PassPurchaseHandlerOn_();

  std::shared_ptr<GameSystemStorePresenter> gameSystemStorePresenter_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> coinPresenter_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  Engine::SingleListener<int> onSuccessPurchaseCreditEvent_;
  Engine::Subscription purchaseSubscription_;
  Engine::Subscription coinTabSubscription_;
  Engine::Subscription diamondTabSubscription_;
};
ENGINE_DI_FACTORY_DECL(GameSystemStorePanelHandler)

}  // namespace GameLogic::GameSystem
