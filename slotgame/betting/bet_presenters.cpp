#include "slotgame/betting/bet_presenters.h"

#include <numeric>
#include <string>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::LittlePirrinGame {

namespace {
void CheckSlot(int index) {
  if (index < 0 || index >= 9)
    throw GameFramework::ArgumentOutOfRangeException("bet slot " + std::to_string(index));
}
}  // namespace

int BetNumberPresenter::GetBetByIndex(int index) const {
  CheckSlot(index);
  return bets_[static_cast<std::size_t>(index)];
}

void BetNumberPresenter::IncreaseBet(int index) {
  CheckSlot(index);
  ++bets_[static_cast<std::size_t>(index)];
}

void BetNumberPresenter::IncreaseAll() {
  for (int& bet : bets_) ++bet;
}

int BetNumberPresenter::GetTotalBetCount() const { return std::accumulate(bets_.begin(), bets_.end(), 0); }

ENGINE_DI_FACTORY(BetNumberPresenter)
ENGINE_DI_FACTORY(BetRatioPresenter)
ENGINE_DI_FACTORY(CurrentBetPresenter)

}  // namespace GameLogic::LittlePirrinGame
