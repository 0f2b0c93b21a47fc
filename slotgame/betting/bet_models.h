#pragma once
// What the bets hold: the nine bet counts, the coins one bet costs, and the most bets a slot may take.
#include <functional>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::LittlePirrinGame {

class BetSetting {
 public:
  int MaxOfBets = 30;
};

class BetNumbersModel {
 public:
  static constexpr int kSlotCount = 9;

  void SetUp();
  // An index outside the slots raises ArgumentOutOfRangeException.
  void SetBet(int betIndex, int bet);
  int GetBetByIndex(int betIndex) const;
  const std::vector<int>& GetAllBets() const { return betNumbers_; }
  void ResetAllBets();
  int GetTotalBetCount() const;
  int GetHighestBet() const;
  void RegisterValueChangedEvent(std::function<void()> action) {
    onBetValueChangedEvent_ = std::move(action);
  }
  Engine::Subscription RegisterOnBetCreditNotEnoughEvent(std::function<void()> action) {
    return onBetCreditNotEnoughEvent_.Register(std::move(action));
  }
  void InvokeBetCreditNotEnoughEvent() { onBetCreditNotEnoughEvent_.Invoke(); }

 private:
  void CheckIndex_(int betIndex) const;

  std::vector<int> betNumbers_ = std::vector<int>(kSlotCount, 0);
  std::function<void()> onBetValueChangedEvent_ = [] {};
  Engine::SingleListener<> onBetCreditNotEnoughEvent_;
};
ENGINE_DI_FACTORY_DECL(BetNumbersModel)

class BetRatioModel {
 public:
  void SetRatio(int ratio);
  int GetRatio() const { return ratio_; }
  void RegisterOnValueChanged(std::function<void(int)> action) { onValueChanged_ = std::move(action); }
  std::string GetCurrentRatioString() const { return GetRatioString(ratio_); }
  // Millions as "M", thousands as "K", below that the plain number.
  static std::string GetRatioString(int ratio);

 private:
  int ratio_ = 1;
  std::function<void(int)> onValueChanged_ = [](int) {};
};
ENGINE_DI_FACTORY_DECL(BetRatioModel)

}  // namespace GameLogic::LittlePirrinGame
