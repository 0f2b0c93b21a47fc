#pragma once
// The slot game's own coin counter: it starts at the account's coins, stakes come off it, and the coins
// spent stay counted apart until the game's result is sent. Buying coins goes through the game's store.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class AccountInfo;
}
namespace GameLogic::GameSystem {
class GameSystemStorePanelHandler;
}

namespace GameLogic::LittlePirrinGame {

class ILittlePirrinGameCreditView {
 public:
  virtual ~ILittlePirrinGameCreditView() = default;
  // Advances a count under way.
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void SetNumberWithoutAnimation(int number) = 0;
  // Counts up to the number.
  virtual void SetNumberWithIncreasingAnimation(int number) = 0;
};

class LittlePirrinGameCreditPresenter {
 public:
  using Inject = Engine::DI::Deps<ILittlePirrinGameCreditView>;
  explicit LittlePirrinGameCreditPresenter(std::shared_ptr<ILittlePirrinGameCreditView> view)
      : view_(std::move(view)) {}

  // A new game: credit as given, nothing spent.
  void SetEnterFeedRoomCredits(int credits);
  // A stake: off the credit, onto the spent coins.
  void DecreaseCredit(int decreaseAmount);
  void IncreaseCreditByLuckCoinItem(int increasingAmount);
  // The account's coins after a purchase, less what this game has spent.
  void SetPurchasedPlayerCredit(int purchasedCredit);
  int GetCurrentCredits() const { return currentPlayerCredit_; }
  int GetSpendCredits() const { return currentSpendCredit_; }
  void OnUpdate(float deltaTime) { view_->OnUpdate(deltaTime); }

 private:
  std::shared_ptr<ILittlePirrinGameCreditView> view_;
  int currentPlayerCredit_ = 0;
  int currentSpendCredit_ = 0;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameCreditPresenter)

class ILittlePirrinGameBuyCreditButtonView {
 public:
  virtual ~ILittlePirrinGameBuyCreditButtonView() = default;
  virtual Engine::Subscription RegisterOnClickCreditEvent(std::function<void()> action) = 0;
  // Presses are ignored / honoured; the look stays.
  virtual void DisableAction() = 0;
  virtual void EnableAction() = 0;
  virtual void PlayClickSound() = 0;
};

class LittlePirrinGameBuyCreditButtonPresenter {
 public:
  using Inject = Engine::DI::Deps<ILittlePirrinGameBuyCreditButtonView>;
  explicit LittlePirrinGameBuyCreditButtonPresenter(
      std::shared_ptr<ILittlePirrinGameBuyCreditButtonView> view)
      : littlePirrinGameBuyCreditButtonView_(std::move(view)) {}

  void SetUp();
  Engine::Subscription RegisterOnClickCreditEvent(std::function<void()> action) {
    return onClickCreditEvent_.Register(std::move(action));
  }
  void EnableAction() { littlePirrinGameBuyCreditButtonView_->EnableAction(); }
  void DisableAction() { littlePirrinGameBuyCreditButtonView_->DisableAction(); }

 private:
  std::shared_ptr<ILittlePirrinGameBuyCreditButtonView> littlePirrinGameBuyCreditButtonView_;
  Engine::SingleListener<> onClickCreditEvent_;
  Engine::Subscription clickSubscription_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameBuyCreditButtonPresenter)

class LittlePirrinGameCreditFacade {
 public:
  using Inject =
      Engine::DI::Deps<GameSystem::GameSystemStorePanelHandler, LittlePirrinGameBuyCreditButtonPresenter,
                       LittlePirrinGameCreditPresenter, GameNetwork::AccountInfo>;
  LittlePirrinGameCreditFacade(std::shared_ptr<GameSystem::GameSystemStorePanelHandler> storePanel,
                               std::shared_ptr<LittlePirrinGameBuyCreditButtonPresenter> buyButton,
                               std::shared_ptr<LittlePirrinGameCreditPresenter> credit,
                               std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
      : gameSystemStorePanelHandler_(std::move(storePanel)),
        littlePirrinGameBuyCreditButtonPresenter_(std::move(buyButton)),
        littlePirrinGameCreditPresenter_(std::move(credit)),
        accountInfo_(std::move(accountInfo)) {}

  void SetUp();
  void InitializeEnterGameCredit();
  // The store on its coin page, its counter less what this game has spent.
  void OpenStore();
  Engine::Subscription RegisterPlayerPurchaseCreditEvent(std::function<void()> action) {
    return playerPurchaseCreditEvent_.Register(std::move(action));
  }

 private:
  void PlayerPurchaseCreditEvent_(int purchasedCredit);

  std::shared_ptr<GameSystem::GameSystemStorePanelHandler> gameSystemStorePanelHandler_;
  std::shared_ptr<LittlePirrinGameBuyCreditButtonPresenter> littlePirrinGameBuyCreditButtonPresenter_;
  std::shared_ptr<LittlePirrinGameCreditPresenter> littlePirrinGameCreditPresenter_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  Engine::SingleListener<> playerPurchaseCreditEvent_;
  Engine::Subscription buyButtonSubscription_;
  Engine::Subscription purchaseSubscription_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameCreditFacade)

class LittlePirrinGameCreditSetter {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGameCreditFacade>;
  explicit LittlePirrinGameCreditSetter(std::shared_ptr<LittlePirrinGameCreditFacade> facade)
      : littlePirrinGameCreditFacade_(std::move(facade)) {}
  void SetUp();

 private:
  std::shared_ptr<LittlePirrinGameCreditFacade> littlePirrinGameCreditFacade_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameCreditSetter)

// Told when coins bought from the continue dialog let the game go on.
class LittlePirrinGameAddCreditToContinueObserver {
 public:
  Engine::Subscription RegisterAddCreditToContinue(std::function<void()> action) {
    return addCreditToContinue_.Register(std::move(action));
  }
  void AddCreditToContinueEvent() { addCreditToContinue_(); }

 private:
  Engine::SingleListener<> addCreditToContinue_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameAddCreditToContinueObserver)

}  // namespace GameLogic::LittlePirrinGame
