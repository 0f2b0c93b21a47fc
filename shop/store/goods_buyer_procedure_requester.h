#pragma once
// The purchase of one catalogue goods on the server and what follows a confirmed one: the success tip, the
// diamonds spent, the achievement refresh, the balances, the item counts and the item bag, then the caller's
// one-shot success action.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/store_records.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class GetPlayerItemCountQueueCommand;
class PurchaseStoreItemCommand;
class UpdateCurrencyDisplayQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class SimpleTipViewPresenter;
struct DiamondTreasureTag;
}  // namespace GameUI
namespace GameLogic::LittlePirrinGame {
class GameCurrencyPresenter;
}
namespace GameLogic::AchievementSystem {
class CheckAchievementStatusCommandTrigger;
class ConsumeTreasureRecordHandler;
}  // namespace GameLogic::AchievementSystem

namespace GameLogic::IAPSystem {

class IRecordPurchasedHistoryLocalTxtHolder;
class PlayerItemCountInitializer;

class GoodsBuyerProcedureRequester {
 public:
  using Inject = Engine::DI::Deps<
      GameNetwork::PurchaseStoreItemCommand, GameNetwork::UpdateCurrencyDisplayQueueCommand,
      GameNetwork::GetPlayerItemCountQueueCommand,
      Engine::DI::Tagged<LittlePirrinGame::GameCurrencyPresenter, GameUI::DiamondTreasureTag>,
      PlayerItemCountInitializer, AchievementSystem::ConsumeTreasureRecordHandler,
      AchievementSystem::CheckAchievementStatusCommandTrigger, GameFramework::LocalizationTextHandler,
      GameUI::SimpleTipViewPresenter, GameNetwork::AccountInfo, IRecordPurchasedHistoryLocalTxtHolder>;
  GoodsBuyerProcedureRequester(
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
      std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory);
  virtual ~GoodsBuyerProcedureRequester() = default;

  // Diamond rows: whether the diamonds shown cover the price (truncated); any other payment passes.
  virtual bool CanBuyFromGame(const GameNetwork::ItemObject& item) const;
  // Sends "PurchaseStoreItem" with the receipt (empty unless paid with money). A refusal shows "Purchase
  // error." (a money row's pending entry is dropped); a confirmation runs the steps after it.
  virtual void BuyGoods(const GameNetwork::ItemObject& item, const std::string& receipt);
  // Run once at the end of the next confirmed purchase; replaces the earlier one.
  virtual void RegisterOnPurchasedCreditItemSuccess(std::function<void()> action) {
    onPurchasedCreditItemSuccess_ = std::move(action);
  }

 private:
  void OnAnswer_(bool result);

  std::shared_ptr<GameNetwork::PurchaseStoreItemCommand> purchaseStoreItemCommand_;
  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand_;
  std::shared_ptr<GameNetwork::GetPlayerItemCountQueueCommand> getPlayerItemCountQueueCommand_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> diamondPresenter_;
  std::shared_ptr<PlayerItemCountInitializer> playerItemCountInitializer_;
  std::shared_ptr<AchievementSystem::ConsumeTreasureRecordHandler> consumeTreasureRecordHandler_;
  std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger> checkAchievementStatus_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory_;
  GameNetwork::ItemObject item_;
  std::function<void()> onPurchasedCreditItemSuccess_ = [] {};
  Engine::Subscription answerSubscription_;
  Engine::Subscription currencySubscription_;
  Engine::Subscription itemCountSubscription_;
};
ENGINE_DI_FACTORY_DECL(GoodsBuyerProcedureRequester)

}  // namespace GameLogic::IAPSystem
