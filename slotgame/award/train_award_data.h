#pragma once
// The train award's running total: every round's stake is added to it, and leaving the game clears it.
#include "engine/container/deps.h"

namespace GameLogic::LittlePirrinGame {

class TrainAwardAccumulatedData {
 public:
  using Inject = Engine::DI::Deps<>;
  virtual ~TrainAwardAccumulatedData() = default;
  virtual void Add(int stake) { accumulatedAmount_ += stake; }
  virtual void Init() { accumulatedAmount_ = 0; }
  int GetAccumulatedAmount() const { return accumulatedAmount_; }

 private:
  int accumulatedAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(TrainAwardAccumulatedData)

}  // namespace GameLogic::LittlePirrinGame
