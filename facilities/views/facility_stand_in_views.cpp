#include "facilities/views/facility_stand_in_views.h"

namespace GameLogic::FacilitySystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(ParkAnimatorPlayer)

}  // namespace GameLogic::FacilitySystem
