/*
 * Multiplies bets, the bet ratio and a magnification into a score. The calculators store no
 * result: each call asks the injected objects for the current values, and every product goes
 * through one shared wrapping function.
 */
#include "slotgame/award/score_calculators.h"

#include <cstdint>

#include "engine/container/factory.h"
#include "slotgame/award/gold_round.h"
#include "slotgame/award/magnification_tables.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/lamps/lamp_converters.h"

namespace GameLogic::LittlePirrinGame {

int Int32Product(int a, int b, int c) {
  // Unsigned arithmetic wraps modulo 2^32, where signed overflow would be undefined: 65536 × 65536
  // × 1 gives 0.
  const auto product =
      static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b) * static_cast<std::uint32_t>(c);
  return static_cast<int>(product);
}

int BonusScoreCalculator::CalculateScoreByLampEnum(LampEnum lamp) const {
  return Int32Product(magnification_->GetMagnification(lamp), GetBetOf(lamp), 1);
}

int BonusScoreCalculator::GetBetOf(LampEnum lamp) const {
  const int slot = slots_->GetBetIdByLampEnum(lamp);
  // Returns before -1 can reach GetBetByIndex as an index.
  if (slot == -1) return 0;
  return Int32Product(ratio_->GetBetRatio(), bets_->GetBetByIndex(slot), 1);
}

int BarCalculator::Calculate(LampEnum bar) const {
  std::size_t index = 0;
  if (bar == LampEnum::SmallBar) {
    index = 0;
  } else if (bar == LampEnum::BigBar) {
    index = 1;
  } else {
    return 0;
  }
  const auto& mags = mags_->GetBarMags();
  // A table too short for the index pays 0 instead of being read past its end.
  const int mag = index < mags.size() ? mags[index] : 0;
  return Int32Product(mag, bets_->GetBetByIndex(0), ratio_->GetBetRatio());
}

int GoldAwardCalculator::Calculate(int betIndex) const {
  return Int32Product(bets_->GetBetByIndex(betIndex), gold_->GetNumber(), ratio_->GetBetRatio());
}

ENGINE_DI_FACTORY(BonusScoreCalculator)
ENGINE_DI_FACTORY(BarCalculator)
ENGINE_DI_FACTORY(GoldAwardCalculator)

}  // namespace GameLogic::LittlePirrinGame
