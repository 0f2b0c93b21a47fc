#pragma once
// The cat's next action from its personality weights (0 run, 1 walk, 2 idle); every draw is counted so
// the lottery's balancing sees it.
#include <memory>
#include <vector>

#include "framework/lottery/lot_container.h"

namespace GameLogic::PetRoomSystem {

class RandomActionIDGenerator {
 public:
  explicit RandomActionIDGenerator(std::shared_ptr<Engine::Random> random) : random_(std::move(random)) {}
  // Weights in the order run, walk, idle.
  void SetActionProbability(const std::vector<float>& weights) {
    lotContainer_ = std::make_unique<GameFramework::Lottery::LotContainer>(weights, random_);
  }
  // A lottery made elsewhere (tests watch its draws).
  void SetLotContainer(std::unique_ptr<GameFramework::Lottery::LotContainer> lots) {
    lotContainer_ = std::move(lots);
  }
  int GenerateActionID() {
    const int id = lotContainer_->Draw();
    lotContainer_->AddCount(id, 1);
    return id;
  }

 private:
  std::shared_ptr<Engine::Random> random_;
  std::unique_ptr<GameFramework::Lottery::LotContainer> lotContainer_;
};

}  // namespace GameLogic::PetRoomSystem
