#pragma once
// A random point of the cat's move box, at the box's centre height.
#include <memory>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/toolkit/ranges.h"

namespace GameLogic::PetRoomSystem {

class RandomPositionGenerator {
 public:
  explicit RandomPositionGenerator(std::shared_ptr<Engine::Random> random) : random_(std::move(random)) {}
  void SetRange(GameFramework::Cube cube) { range_ = cube; }
  Engine::Vector3 GetPosition() {
    const float x = random_->Range(range_.left(), range_.right());
    const float z = random_->Range(range_.back(), range_.front());
    return {x, range_.pivot.y, z};
  }

 private:
  std::shared_ptr<Engine::Random> random_;
  GameFramework::Cube range_;
};

}  // namespace GameLogic::PetRoomSystem
