#include "petroom/docks/pet_physics_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace GameLogic::PetRoomSystem {

void PetPhysicsView::CheckContact_(Engine::Collider& other) {
  Engine::GameObject& object = other.GetGameObject();
  if (object.CompareTag(kGroundTag)) return;
  if (object.CompareTag(kPetTag)) {
    // A "Pet" collider without a physics view is an editor slip: nothing to report.
    auto* otherPet = object.GetComponent<PetPhysicsView>();
    if (otherPet == nullptr) return;
    onCollisionWithOtherPet_(otherPet->GetPetMovingSituation(), object.GetTransform().Position());
    return;
  }
  if (object.CompareTag(kFacilityTag))
    onCollisionWithOtherPet_(PetMovingSituation::Facility, object.GetTransform().Position());
}

}  // namespace GameLogic::PetRoomSystem
