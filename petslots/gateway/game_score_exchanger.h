#pragma once
// What a mini-game's score is worth in yarn.
#include "engine/container/deps.h"

namespace GameLogic::PetSlotSystem {

class GameScoreExchanger {
 public:
  // One yarn per whole hundred, truncated toward zero.
  int ExchangeScoreToYarn(int score) const { return score / 100; }
};
ENGINE_DI_FACTORY_DECL(GameScoreExchanger)

}  // namespace GameLogic::PetSlotSystem
