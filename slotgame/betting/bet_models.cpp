/*
 * Keeps the stake of each bet slot and the bet ratio, raising an event when a setter runs, even if
 * the value is unchanged. SetUp sizes the slot list that indexes are checked against.
 */
#include "slotgame/betting/bet_models.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::LittlePirrinGame {

// Fills the list directly, so no change event is raised, unlike ResetAllBets.
void BetNumbersModel::SetUp() { betNumbers_.assign(kSlotCount, 0); }

void BetNumbersModel::CheckIndex_(int betIndex) const {
  if (betIndex < 0 || betIndex >= static_cast<int>(betNumbers_.size())) {
    throw GameFramework::ArgumentOutOfRangeException(fmt::format("bet slot out of range: {}", betIndex));
  }
}

void BetNumbersModel::SetBet(int betIndex, int bet) {
  CheckIndex_(betIndex);
  betNumbers_[static_cast<std::size_t>(betIndex)] = bet;
  onBetValueChangedEvent_();
}

int BetNumbersModel::GetBetByIndex(int betIndex) const {
  CheckIndex_(betIndex);
  return betNumbers_[static_cast<std::size_t>(betIndex)];
}

void BetNumbersModel::ResetAllBets() {
  // Raises the event once per slot, so a listener reading the total meanwhile sees partly cleared
  // bets.
  for (int i = 0; i < static_cast<int>(betNumbers_.size()); ++i) SetBet(i, 0);
}

int BetNumbersModel::GetTotalBetCount() const {
  return std::accumulate(betNumbers_.begin(), betNumbers_.end(), 0);
}

int BetNumbersModel::GetHighestBet() const {
  // The empty test keeps the end iterator from being dereferenced.
  return betNumbers_.empty() ? 0 : std::max(0, *std::max_element(betNumbers_.begin(), betNumbers_.end()));
}

void BetRatioModel::SetRatio(int ratio) {
  ratio_ = ratio;
  onValueChanged_(ratio_);
}

std::string BetRatioModel::GetRatioString(int ratio) {
  // Integer division drops the rest: 2500000 gives "2M", 1500 gives "1K", 999 stays "999".
  if (ratio / 1'000'000 >= 1) return fmt::format("{}M", ratio / 1'000'000);
  if (ratio / 1'000 >= 1) return fmt::format("{}K", ratio / 1'000);
  return std::to_string(ratio);
}

ENGINE_DI_FACTORY(BetNumbersModel)
ENGINE_DI_FACTORY(BetRatioModel)

}  // namespace GameLogic::LittlePirrinGame
