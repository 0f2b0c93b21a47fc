/*
 * Wires one animator and one emotion processor into the two helpers that drive the cat, so motions
 * and slot changes act on the same face.
 */
#include "petroom/animation/pet_animator_view.h"

#include "engine/animation/animator.h"

namespace GameLogic::PetRoomSystem {

void PetAnimatorView::SetUp() {
  changePetSlotAnimationProcessor_.SetAnimator(petAnimator_);
  changePetSlotAnimationProcessor_.SetChangePetSlotAnimationProcessor(&changePetEmotionProcessor_);
  changePetSlotAnimationProcessor_.SetUp();
  // The pointer is copied here, so SetParts must run before SetUp.
  petAnimationTrigger_.SetAnimator(petAnimator_);
  petAnimationTrigger_.SetEmotionProcessor(&changePetEmotionProcessor_);
}

void PetAnimatorView::PlayChangePetSlotAnim() {
  // Drops pending motions so they cannot interrupt the slot change.
  petAnimationTrigger_.ClearAllTriggers();
  changePetSlotAnimationProcessor_.PlayChangePetSlotAnim();
}

bool PetAnimatorView::IsTriggeredTouch() const {
  return petAnimator_->GetCurrentAnimatorStateInfo(0).IsTag(kTouchTag);
}

}  // namespace GameLogic::PetRoomSystem
