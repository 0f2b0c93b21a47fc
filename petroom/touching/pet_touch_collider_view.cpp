/*
 * Switches the cat's touch collider on and off, and does nothing while no collider has been set.
 */
#include "petroom/touching/pet_touch_collider_view.h"

#include "engine/physics/collider.h"

namespace GameLogic::PetRoomSystem {

void PetTouchColliderView::OpenCollider() {
  if (collider_ != nullptr) collider_->SetEnabled(true);
}

void PetTouchColliderView::CloseCollider() {
  if (collider_ != nullptr) collider_->SetEnabled(false);
}

}  // namespace GameLogic::PetRoomSystem
