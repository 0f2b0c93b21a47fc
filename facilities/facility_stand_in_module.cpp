/*
 * Binds MoveBoundary to its template as a singleton, so all who ask this container for it share
 * one box.
 */
#include "facilities/facility_stand_in_module.h"

#include "facilities/areas/area_group_slot.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::FacilitySystem {

void FacilityStandInModule::Load() {
  auto& k = *kernel_;
  // The room-wide walkable box.
  ToTemplate(k.Bind<MoveBoundary>(), MoveBoundaryTemplate()).InSingletonScope();
}

}  // namespace GameLogic::FacilitySystem
