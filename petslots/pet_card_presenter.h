#pragma once
// The pet card as other features use it: closing it, its item slots and its interactive credit. The
// credit is never given a value in the game, so the lucky coin reads 0.
#include <functional>
#include <map>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
struct Item;
}  // namespace GameNetwork

namespace GameLogic::LittlePirrinGame {
class IPetCardView;
}

namespace GameLogic::PetSlotSystem {

class PetCardPresenter {
 public:
  virtual ~PetCardPresenter() = default;
  using Inject = Engine::DI::Deps<LittlePirrinGame::IPetCardView>;
  explicit PetCardPresenter(std::shared_ptr<LittlePirrinGame::IPetCardView> petCardView);

  virtual void Close();
  int GetSelectItemButtonCounts() const;
  void SetItemStatus(int index, const GameNetwork::Item& item);
  // Each replaces the slot's one handler.
  void RegisterOnClickSelectItemBtn(int index, std::function<void()> action);
  void RegisterOnClickBuyItemButtonEvent(int index, std::function<void()> action);
  void OpenUnselectItemStatus(int index);
  void OpenSelectedItemStatus(int index);
  void OpenItemEnoughStatus(int index);
  void OpenCarryFullStatus(int index);
  void OpenItemEnoughCarryFullStatus(int index);
  void PlayClickSelectItemButtonSound();
  void PlayClickUnSelectItemButtonSound();
  int GetLevelCredit() const { return maxCredit_; }
  // Tests only: nothing in the game sets the credit.
  void SetLevelCredit(int credit) { maxCredit_ = credit; }

 private:
  int maxCredit_ = 0;
  std::shared_ptr<LittlePirrinGame::IPetCardView> petCardView_;
  std::map<int, Engine::Subscription> selectItemClicks_;
  std::map<int, Engine::Subscription> buyItemClicks_;
};
ENGINE_DI_FACTORY_DECL(PetCardPresenter)

}  // namespace GameLogic::PetSlotSystem
