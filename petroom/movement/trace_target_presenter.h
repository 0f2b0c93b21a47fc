#pragma once
// Keeps the cat on a transform (a facility dock) while one is set.
#include "petroom/movement/pet_moving_presenters.h"

namespace GameLogic::PetRoomSystem {

class TraceTargetPresenter {
 public:
  void SetParts(PetMovingParts parts) { parts_ = std::move(parts); }
  // Null stops tracing.
  void TraceTarget(Engine::Transform* target);
  bool IsChasing() const { return traceTarget_ != nullptr; }
  void OnUpdate(float deltaTime);

 private:
  PetMovingParts parts_;
  Engine::Transform* traceTarget_ = nullptr;
};

}  // namespace GameLogic::PetRoomSystem
