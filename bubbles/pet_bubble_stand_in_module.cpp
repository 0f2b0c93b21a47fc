#include "bubbles/pet_bubble_stand_in_module.h"

#include "bubbles/views/room_bubble_stand_in_views.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::PetBubbleSystem {

void PetBubbleStandInModule::Load() {
  auto& k = *kernel_;
  // The views the scene build places.
  ToTemplate(k.Bind<TeasingGameBarView>(), TeasingGameBarViewTemplate()).InSingletonScope();
}

}  // namespace GameLogic::PetBubbleSystem
