#pragma once
// The base of the slot game's round-based item effects and the per-item use flow they listen to.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/item_records.h"
#include "slotgame/items/gambling_item_round_presenter.h"

namespace GameLogic::IAPSystem {

class FeedRoomItemsPresenter;
class ItemInquiryWindowContentSetter;
class ItemNotSufficientPresenter;
class ItemPresenter;
class ItemsDataHolder;
class UseItemProcedureRequester;

class ItemWithRoundPresenter {
 public:
  explicit ItemWithRoundPresenter(std::shared_ptr<LittlePirrinGame::GamblingItemRoundPresenter> rounds)
      : gamblingItemRoundPresenter_(std::move(rounds)) {}
  virtual ~ItemWithRoundPresenter() = default;
  // Starts the effect with the item's definition row.
  virtual void Execute(const GameNetwork::Item& item) = 0;
  // Ends the effect and undoes its change.
  virtual void CloseEffect() = 0;

  // The end of a round: one round off, and the effect ends with its last round.
  void ReduceOneRound() {
    if (HasEffectOnScene_()) ReduceOneRoundAndCheckClose();
  }
  void ReduceOneRoundAndCheckClose() {
    gamblingItemRoundPresenter_->ReduceOneRound();
    if (gamblingItemRoundPresenter_->GetCurrentRound() == 0) Close();
  }
  void Close() {
    gamblingItemRoundPresenter_->InitializeNumber();
    CloseEffect();
  }
  void ForceCloseEffectAndInitRounds() {
    if (HasEffectOnScene_()) Close();
  }

 protected:
  bool HasEffectOnScene_() const { return gamblingItemRoundPresenter_->GetCurrentRound() > 0; }

  std::shared_ptr<LittlePirrinGame::GamblingItemRoundPresenter> gamblingItemRoundPresenter_;
};

// The use flow of one item: its button opens the use question (or the used-up message); a confirmed use
// goes to the server, and once the server takes it the button is blocked, its count lowered and the item
// control's effect started. Each item control has its own.
class ItemEffectExecutionHandler {
 public:
  using Inject = Engine::DI::Deps<FeedRoomItemsPresenter, ItemInquiryWindowContentSetter, ItemsDataHolder,
                                  UseItemProcedureRequester, ItemNotSufficientPresenter>;
  ItemEffectExecutionHandler(std::shared_ptr<FeedRoomItemsPresenter> gameUsedItemsPresenterSetter,
                             std::shared_ptr<ItemInquiryWindowContentSetter> itemInquiryWindowContentSetter,
                             std::shared_ptr<ItemsDataHolder> compositeItemModel,
                             std::shared_ptr<UseItemProcedureRequester> useItemProcedureRequester,
                             std::shared_ptr<ItemNotSufficientPresenter> itemNotSufficientPresenter);
  virtual ~ItemEffectExecutionHandler() = default;
  // The item's button opens this flow; throws NullReferenceException before the buttons are made.
  virtual void SetExecutionOfItem(GameNetwork::ItemEnum item);
  // The action gets the item's definition once the server has taken the use.
  virtual Engine::Subscription RegisterOnExecuteEffect(std::function<void(const GameNetwork::Item&)> action) {
    return onExecute_.Register(std::move(action));
  }
  void OpenItemUsedInquiryWindow();
  void ExecuteItemEffect();
  void UpdateAmounts(int counts);

 private:
  GameNetwork::Item& ModelItem_() const;
  void OnUseAnswered_(bool taken);

  std::shared_ptr<FeedRoomItemsPresenter> gameUsedItemsPresenterSetter_;
  ItemPresenter* itemPresenter_ = nullptr;
  std::shared_ptr<ItemInquiryWindowContentSetter> itemInquiryWindowContentSetter_;
  std::shared_ptr<ItemsDataHolder> compositeItemModel_;
  std::shared_ptr<UseItemProcedureRequester> useItemProcedureRequester_;
  std::shared_ptr<ItemNotSufficientPresenter> itemNotSufficientPresenter_;
  GameNetwork::ItemEnum item_{};
  Engine::SingleListener<const GameNetwork::Item&> onExecute_;
};
ENGINE_DI_FACTORY_DECL(ItemEffectExecutionHandler)

}  // namespace GameLogic::IAPSystem
