#pragma once
// Using a boost item in the feed-room game: the use question (which stops game time while open), the
// used-up message (which pauses the game until confirmed) and the use request with the count refresh.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/item_records.h"
#include "ui/items/sprite_store_tags.h"

namespace GameFramework {
class ITimeScaleConsole;
class LocalizationTextHandler;
}  // namespace GameFramework
namespace GameNetwork {
class AccountInfo;
class GetPlayerItemCountQueueCommand;
class PlayerUseItemCommand;
}  // namespace GameNetwork
namespace GameUI {
class ItemUsedTipView;
class SimpleTipViewPresenter;
class SpriteWareHouse;
}  // namespace GameUI
namespace GameLogic::LittlePirrinGame {
class LittlePirrinGameButtonStatusHandler;
}

namespace GameLogic::IAPSystem {

class IGetPlayerItemCountProtocolHolder;
class PlayerItemCountInitializer;

class ItemUsedTipPresenter {
 public:
  using Inject = Engine::DI::Deps<GameUI::ItemUsedTipView,
                                  Engine::DI::Tagged<GameUI::SpriteWareHouse, GameUI::ItemSpriteWareHouseTag>,
                                  GameFramework::LocalizationTextHandler>;
  ItemUsedTipPresenter(std::shared_ptr<GameUI::ItemUsedTipView> tipsView,
                       std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
                       std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler);
  virtual ~ItemUsedTipPresenter() = default;
  // Title "ConfirmUseItem", the item's picture, name and description.
  virtual void SetItemUsedContents(const GameNetwork::Item& item);
  virtual void RegisterYesEvent(std::function<void()> action);
  virtual void RegisterNoEvent(std::function<void()> action);
  // Shows the tip, then plays "Bet".
  virtual void PlayOpenTipUISoundAfterShow();
  // Hides the tip, then plays "No".
  virtual void PlayClickCancelButtonSoundAfterHide();

 private:
  std::shared_ptr<GameUI::ItemUsedTipView> tipsView_;
  std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  Engine::Subscription yesSubscription_;
  Engine::Subscription noSubscription_;
};
ENGINE_DI_FACTORY_DECL(ItemUsedTipPresenter)

// The use question shared by the four items: each press sets its item and what confirming runs.
class ItemInquiryWindowContentSetter {
 public:
  using Inject = Engine::DI::Deps<ItemUsedTipPresenter, GameFramework::ITimeScaleConsole>;
  ItemInquiryWindowContentSetter(std::shared_ptr<ItemUsedTipPresenter> itemUsedTipPresenter,
                                 std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole);
  virtual ~ItemInquiryWindowContentSetter() = default;
  virtual void SetDescriptionOfItem(const GameNetwork::Item& item) { item_ = item; }
  virtual void RegisterOnExecutionOfItem(std::function<void()> action) {
    onExecutionOfItem_ = std::move(action);
  }
  // Fills and shows the question, then stops game time.
  virtual void OpenPanel();
  // Hides the question ("No") and starts game time again.
  virtual void CloseItemPanel();
  // Runs the use, then closes the question.
  virtual void ExecuteCommand();

 private:
  std::shared_ptr<ItemUsedTipPresenter> itemUsedTipPresenter_;
  std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole_;
  std::function<void()> onExecutionOfItem_ = [] {};
  GameNetwork::Item item_;
};
ENGINE_DI_FACTORY_DECL(ItemInquiryWindowContentSetter)

// "ItemIsOutOfUse": every feed-room control off and game time stopped until the message is confirmed.
class ItemNotSufficientPresenter {
 public:
  using Inject =
      Engine::DI::Deps<GameUI::SimpleTipViewPresenter, LittlePirrinGame::LittlePirrinGameButtonStatusHandler,
                       GameFramework::LocalizationTextHandler, GameFramework::ITimeScaleConsole>;
  ItemNotSufficientPresenter(std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
                             std::shared_ptr<LittlePirrinGame::LittlePirrinGameButtonStatusHandler>
                                 littlePirrinGameButtonStatusHandler,
                             std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                             std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole);
  virtual ~ItemNotSufficientPresenter() = default;
  virtual void Display();
  void PauseGame();
  void ResumeGame();

 private:
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<LittlePirrinGame::LittlePirrinGameButtonStatusHandler> littlePirrinGameButtonStatusHandler_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole_;
  Engine::Subscription closeSubscription_;
};
ENGINE_DI_FACTORY_DECL(ItemNotSufficientPresenter)

// "PlayerUseItem", then the counts fetched again, the bag rebuilt and the used item's count reported.
class UseItemProcedureRequester {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::PlayerUseItemCommand, PlayerItemCountInitializer,
                                  GameNetwork::GetPlayerItemCountQueueCommand,
                                  IGetPlayerItemCountProtocolHolder, GameNetwork::AccountInfo>;
  UseItemProcedureRequester(
      std::shared_ptr<GameNetwork::PlayerUseItemCommand> playerUseItemCommand,
      std::shared_ptr<PlayerItemCountInitializer> playerItemCountInitializer,
      std::shared_ptr<GameNetwork::GetPlayerItemCountQueueCommand> getPlayerItemCountQueueCommand,
      std::shared_ptr<IGetPlayerItemCountProtocolHolder> getPlayerItemCountProtocolHolder,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  virtual ~UseItemProcedureRequester() = default;
  virtual void UseItem(GameNetwork::ItemEnum item);
  // The server's count of the used item once the counts are fetched again; replaces the earlier action.
  virtual void RegisterUpdateCurrentItemCountsEvent(std::function<void(int)> action) {
    currentItemCountEvent_ = std::move(action);
  }
  // Whether the server took the use, told before the counts are fetched; replaces the earlier action.
  virtual void RegisterOnUseAnsweredEvent(std::function<void(bool)> action) {
    useAnsweredEvent_ = std::move(action);
  }

 private:
  void OnReceivedPlayerUseItemProtocol_(GameNetwork::ItemEnum item,
                                        const GameNetwork::PlayerUseItemResultPackage& reply);
  void UpdateItemCounts(GameNetwork::ItemEnum item);
  void SetItemCounts(GameNetwork::ItemEnum item);

  std::shared_ptr<GameNetwork::PlayerUseItemCommand> playerUseItemCommand_;
  std::shared_ptr<PlayerItemCountInitializer> playerItemCountInitializer_;
  std::shared_ptr<GameNetwork::GetPlayerItemCountQueueCommand> getPlayerItemCountQueueCommand_;
  std::shared_ptr<IGetPlayerItemCountProtocolHolder> getPlayerItemCountProtocolHolder_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::function<void(int)> currentItemCountEvent_ = [](int) {};
  std::function<void(bool)> useAnsweredEvent_ = [](bool) {};
  Engine::Subscription answerSubscription_;
  Engine::Subscription countSubscription_;
};
ENGINE_DI_FACTORY_DECL(UseItemProcedureRequester)

}  // namespace GameLogic::IAPSystem
