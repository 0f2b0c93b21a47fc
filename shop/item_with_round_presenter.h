#pragma once
// The base of the slot game's round-based item effects and the per-item use flow they listen to. The base
// keeps the round rules the effects rely on; the use flow is a stand-in that records its calls and runs a
// confirmed use when told to.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"
#include "network/records/item_records.h"
#include "slotgame/items/gambling_item_round_presenter.h"

namespace GameLogic::IAPSystem {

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

class ItemEffectExecutionHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ItemEffectExecutionHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ItemEffectExecutionHandler", std::move(recorder)) {}
  virtual void SetExecutionOfItem(GameNetwork::ItemEnum item) {
    Record_(fmt::format("SetExecutionOfItem({})", static_cast<int>(item)));
  }
  // The action gets the item's definition once the player has confirmed the use.
  virtual Engine::Subscription RegisterOnExecuteEffect(std::function<void(const GameNetwork::Item&)> action) {
    Record_("RegisterOnExecuteEffect");
    return onExecute_.Register(std::move(action));
  }
  // What the item panel does once a use has been confirmed and the item consumed.
  virtual void ExecuteConfirmedUse(const GameNetwork::Item& item) const { onExecute_(item); }

 private:
  Engine::SingleListener<const GameNetwork::Item&> onExecute_;
};
ENGINE_DI_FACTORY_DECL(ItemEffectExecutionHandler)

}  // namespace GameLogic::IAPSystem
