/*
 * Splits a spending over three classes: the checker puts the question to the player, the presenter
 * checks the balance and carries the spending out, and the model brings the success back to
 * whoever registered a handler. The presenter works in steps that continue in callbacks, so the
 * amounts, the account and the subscriptions live in its fields between one step and the next. The
 * success handler is a single slot, so a caller registers its own before the spending can finish,
 * and a later registration takes the place of an earlier one.
 */
#pragma once
// Spending: the player confirms a price, the fresh balance is checked, the server spends, the spending is
// recorded for the achievements and the counters are refreshed.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/subscription.h"
#include "shop/store_sprite_tags.h"

namespace GameFramework {
// Forward declarations are enough because these types appear here just as template arguments and
// behind shared_ptr, which can be a member while its type is incomplete. Code that calls into them
// needs their full definitions.
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class GameCurrencyNumberWriter;
class GetAccountInfoQueueCommand;
class PlayerUseCreditCommand;
class PlayerUseDiamondCommand;
class PlayerUseSilverVineCommand;
}  // namespace GameNetwork
namespace GameLogic::IAPSystem {
class PurchaseCheckTipPresenter;
class PurchaseDiamondTipHandler;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::AchievementSystem {
class AchievementStatusChecker;
class CheckAchievementStatusCommandTrigger;
class ConsumeTreasureRecordHandler;
}  // namespace GameLogic::AchievementSystem

namespace GameUI {

class ItemQueryTipPresenter;
class SimpleTipViewPresenter;
class SpriteWareHouse;

// Connects the code that waits for a spending with the code that completes it, without either
// knowing the other. This works only while both hold the same instance, since the handler lives in
// the object.
class ConsumeCurrencyModel {
 public:
  // Replaces the success handler; it stays registered after it has run.
  void RegisterOnConsumeSuccess(std::function<void()> action) { consumeSuccessEvent_ = std::move(action); }
  // The handler is looked up at the moment of success, not when the spending began. If A is
  // registered and B replaces it before the trigger, B runs; two triggers without a new
  // registration run the same handler twice.
  void TriggerConsumeSuccessEvent() {
    // The handler runs from a local copy because it may register a new one itself. That assignment
    // would otherwise destroy the function object while its own body is still executing.
    auto success = consumeSuccessEvent_;
    success();
  }

 private:
  // Starts as a lambda that does nothing, so a trigger before the first registration is harmless.
  // An empty std::function would throw std::bad_function_call, so a registered action must be
  // callable too.
  std::function<void()> consumeSuccessEvent_ = [] {};
};
// Pairs with an ENGINE_DI_FACTORY line in a source file, as the classes of stack_sprite.h do. The
// model has no Inject list because its constructor takes nothing.
ENGINE_DI_FACTORY_DECL(ConsumeCurrencyModel)

class ConsumeCurrencyPresenter {
 public:
  using Inject = Engine::DI::Deps<
      ConsumeCurrencyModel, SimpleTipViewPresenter, GameFramework::LocalizationTextHandler,
      GameNetwork::PlayerUseCreditCommand, GameNetwork::PlayerUseDiamondCommand,
      GameNetwork::PlayerUseSilverVineCommand, GameLogic::IAPSystem::PurchaseDiamondTipHandler,
      GameNetwork::AccountInfo, GameNetwork::GetAccountInfoQueueCommand,
      GameLogic::AchievementSystem::ConsumeTreasureRecordHandler,
      GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger,
      GameLogic::AchievementSystem::AchievementStatusChecker, GameNetwork::GameCurrencyNumberWriter>;
  // The parameters follow the Inject list one for one. A dependency that is added, removed or
  // moved has to change in both places.
  ConsumeCurrencyPresenter(
      std::shared_ptr<ConsumeCurrencyModel> consumeCurrencyModel,
      std::shared_ptr<SimpleTipViewPresenter> simpleTipViewPresenter,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<GameNetwork::PlayerUseCreditCommand> playerUseCreditCommand,
      std::shared_ptr<GameNetwork::PlayerUseDiamondCommand> playerUseDiamondCommand,
      std::shared_ptr<GameNetwork::PlayerUseSilverVineCommand> playerUseSilverVineCommand,
      std::shared_ptr<GameLogic::IAPSystem::PurchaseDiamondTipHandler> purchaseDiamondTipHandler,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfoQueueCommand,
      std::shared_ptr<GameLogic::AchievementSystem::ConsumeTreasureRecordHandler>
          consumeTreasureRecordHandler,
      std::shared_ptr<GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger>
          checkAchievementStatusCommandTrigger,
      std::shared_ptr<GameLogic::AchievementSystem::AchievementStatusChecker> achievementStatusChecker,
      std::shared_ptr<GameNetwork::GameCurrencyNumberWriter> gameCurrencyNumberWriter);

  // withoutConsumeCoin: check the balance and report success without spending.
  void ConsumeCoin(int consumeCoinAmount, bool withoutConsumeCoin);
  // A short balance opens the diamond purchase offer for the amount.
  void ConsumeDiamond(int consumeDiamondAmount);
  // Unlike ConsumeCoin, this has no mode that checks without spending.
  void ConsumeSilverVineAmount(int consumeSilverVineAmount);
  // Checks the balance only: yarn has no spending request.
  void ConsumeYarn(int consumeYarnAmount);
  void RegisterOnConsume(std::function<void()> action);

 private:
  // Reads the balances into the account, then runs next.
  void RefreshAccount_(std::function<void()> next);
  // Refreshes the account, rewrites the counters and reports the success.
  void FinishSpend_();
  void ShowNotSufficientMessage_();

  // Whoever else is given this same model shares its one handler slot.
  std::shared_ptr<ConsumeCurrencyModel> consumeCurrencyModel_;
  std::shared_ptr<SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  // The coin goes by the name credit in the network commands and in consumeCreditAmount_; both
  // belong to ConsumeCoin.
  std::shared_ptr<GameNetwork::PlayerUseCreditCommand> playerUseCreditCommand_;
  std::shared_ptr<GameNetwork::PlayerUseDiamondCommand> playerUseDiamondCommand_;
  std::shared_ptr<GameNetwork::PlayerUseSilverVineCommand> playerUseSilverVineCommand_;
  std::shared_ptr<GameLogic::IAPSystem::PurchaseDiamondTipHandler> purchaseDiamondTipHandler_;
  // The balances in here are as old as the last reading, so a comparison with a price belongs in
  // the callback given to RefreshAccount_, not before it.
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfoQueueCommand_;
  std::shared_ptr<GameLogic::AchievementSystem::ConsumeTreasureRecordHandler> consumeTreasureRecordHandler_;
  std::shared_ptr<GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger>
      checkAchievementStatusCommandTrigger_;
  std::shared_ptr<GameLogic::AchievementSystem::AchievementStatusChecker> achievementStatusChecker_;
  std::shared_ptr<GameNetwork::GameCurrencyNumberWriter> gameCurrencyNumberWriter_;
  // There is one amount per currency, not one per spending, so two unfinished spendings of the
  // same currency cannot be told apart here.
  int consumeCreditAmount_ = 0;
  int consumeDiamondAmount_ = 0;
  int consumeYarnAmount_ = 0;
  int consumeSilverVineAmount_ = 0;
  // Being separate from spendSubscription_, this lets FinishSpend_ read the account again without
  // assigning over the subscription of the spending it is finishing.
  Engine::Subscription refreshSubscription_;
  Engine::Subscription spendSubscription_;
};
ENGINE_DI_FACTORY_DECL(ConsumeCurrencyPresenter)

// The entry for spending: each call replaces the handlers of the question it opens.
class ConsumeCurrencyChecker {
 public:
  using Inject = Engine::DI::Deps<
      ItemQueryTipPresenter, ConsumeCurrencyPresenter, GameLogic::IAPSystem::PurchaseCheckTipPresenter,
      Engine::DI::Tagged<SpriteWareHouse, GameLogic::IAPSystem::StorePaymentSpriteWareHouse>>;
  // SpriteWareHouse is a type with several bindings, so the Inject list names the wanted one by
  // its tag; without the tag the type alone would not say which set of pictures is meant.
  ConsumeCurrencyChecker(
      std::shared_ptr<ItemQueryTipPresenter> itemQueryTipPresenter,
      std::shared_ptr<ConsumeCurrencyPresenter> consumeCurrencyPresenter,
      std::shared_ptr<GameLogic::IAPSystem::PurchaseCheckTipPresenter> purchaseCheckTipPresenter,
      std::shared_ptr<SpriteWareHouse> storePaymentWareHouse);

  // The buy question: the item's name as its title (no subtitle for an empty name) and the price.
  void ConsumeCoinWithItem(int consumedCoinAmount, const std::string& purchaseItemName);
  void ConsumeDiamondWithItem(int consumedDiamondAmount, const std::string& purchaseItemName);
  void ConsumeSilverVineWithItem(int consumedSilverVileAmount, const std::string& purchaseItemName);
  // The shop's spending question with a message.
  void ConsumeCoinWithCheck(int consumedCoinAmount, const std::string& consumeMessage);
  void ConsumeDiamondWithCheck(int consumedDiamondAmount, const std::string& consumeMessage);
  // The checker has no member that could keep the action, so it has to be passed on;
  // RegisterOnConsume of the presenter takes the same type.
  void RegisterOnConsumeSuccess(std::function<void()> action);

 private:
  // The currency's own spending step comes in as spend, so one helper can serve several
  // currencies. payment and amount are both plain int, and swapping them still compiles: the
  // currency comes first, the price second.
  void OpenItemQuery_(int payment, int amount, const std::string& purchaseItemName,
                      std::function<void()> spend);
  // Takes a finished message where OpenItemQuery_ takes an item name. Both are strings, so the
  // choice of helper decides how the text is understood.
  void OpenPurchaseCheck_(int payment, int amount, const std::string& consumeMessage,
                          std::function<void()> spend);

  std::shared_ptr<ItemQueryTipPresenter> itemQueryTipPresenter_;
  std::shared_ptr<ConsumeCurrencyPresenter> consumeCurrencyPresenter_;
  std::shared_ptr<GameLogic::IAPSystem::PurchaseCheckTipPresenter> purchaseCheckTipPresenter_;
  Engine::ComponentHandle<SpriteWareHouse> storePaymentWareHouse_;
};
ENGINE_DI_FACTORY_DECL(ConsumeCurrencyChecker)

}  // namespace GameUI
