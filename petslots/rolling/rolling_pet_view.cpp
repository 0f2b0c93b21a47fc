/*
 * Checks the strip's two rectangles at set-up and reads and moves the content.
 */
#include "petslots/rolling/rolling_pet_view.h"

#include "engine/core/transform.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::PetSlotSystem {

// SetParts has to come before this hook, since the accessors below use petButtonContent_ without a
// test.
void RollingPetView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(petButtonContent_);
}

Engine::Vector2 RollingPetView::GetContentAnchoredPosition() const {
  return petButtonContent_->AnchoredPosition();
}

void RollingPetView::SetContentAnchoredPosition(Engine::Vector2 position) {
  petButtonContent_->SetAnchoredPosition(position);
}

}  // namespace GameLogic::PetSlotSystem
