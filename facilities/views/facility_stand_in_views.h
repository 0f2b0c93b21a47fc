#pragma once
// The facility and background views and the room's park objects as the room's builders place them; the
// park's animator is a bare stand-in view.
#include "facilities/areas/area_unlocking.h"
#include "facilities/backgrounds/background_bag.h"
#include "facilities/backgrounds/background_store.h"
#include "facilities/facility/facility_bag_views.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility/facility_panel.h"
#include "facilities/facility/facility_store.h"
#include "facilities/facility/rotate_facility_view.h"
#include "framework/bases/stand_in_views.h"

namespace GameLogic::FacilitySystem {

STAND_IN_SCREEN_VIEW(ParkAnimatorPlayer)

}  // namespace GameLogic::FacilitySystem
