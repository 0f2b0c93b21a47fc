/*
 * Scales the kept trigger chance, gives the drawer the resulting pair, and puts the kept pair back
 * on request.
 */
#include "shop/additional_drawer_setter.h"

#include "engine/container/factory.h"
#include "slotgame/award/simple_award_drawers.h"

namespace GameLogic::IAPSystem {

float AdditionalDrawerSetter::GetTriggerPercentage() const {
  const float raised = original_[0] * magnification_;
  // With 0.3 kept and magnification 4, the product 1.2 is capped to 1 and the pair becomes {1, 0}.
  return raised > 1.0f ? 1.0f : raised;
}

void AdditionalDrawerSetter::ApplyNewPercentage() {
  const float triggered = GetTriggerPercentage();
  awardDrawer_->SetTriggerProbabilities({triggered, 1.0f - triggered});
}

void AdditionalDrawerSetter::Revert() { awardDrawer_->SetTriggerProbabilities(original_); }

ENGINE_DI_FACTORY(AdditionalDrawerSetter)

}  // namespace GameLogic::IAPSystem
