#include "facilities/facility_finder.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(FacilityFinder)

}  // namespace GameLogic::FacilitySystem
