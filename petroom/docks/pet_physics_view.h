#pragma once
// The cat's body in the room's physics: tells the cat's mind what it bumped into, a cat (with that cat's
// situation) or a facility.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "petroom/models/pet_behaviour_models.h"

namespace GameLogic::PetRoomSystem {

class PetPhysicsView : public Engine::Component,
                       public Engine::ICollisionListener,
                       public Engine::ITriggerListener {
 public:
  using CollisionAction = std::function<void(PetMovingSituation, Engine::Vector3)>;
  static constexpr const char* kGroundTag = "Ground";
  static constexpr const char* kPetTag = "Pet";
  static constexpr const char* kFacilityTag = "Facility";

  void RegisterOnCollisionWithOtherPetEvent(CollisionAction action) {
    onCollisionWithOtherPet_ = std::move(action);
  }
  // A copy of the cat's situation, kept current by its presenter.
  void SetPetMovingSituation(PetMovingSituation situation) { petMovingSituation_ = situation; }
  PetMovingSituation GetPetMovingSituation() const { return petMovingSituation_; }

  void OnCollisionEnter(Engine::Collider& other) override { CheckContact_(other); }
  void OnTriggerEnter(Engine::Collider& other) override { CheckContact_(other); }

 private:
  void CheckContact_(Engine::Collider& other);

  CollisionAction onCollisionWithOtherPet_ = [](PetMovingSituation, Engine::Vector3) {};
  PetMovingSituation petMovingSituation_ = PetMovingSituation::RandomMoving;
};

}  // namespace GameLogic::PetRoomSystem
