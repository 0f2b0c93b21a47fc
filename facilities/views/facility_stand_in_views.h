#pragma once
// The facility and background views and the room's park objects as the room's builders place them; the
// background panels and the park's animator are bare stand-in views.
#include "facilities/areas/area_unlocking.h"
#include "facilities/facility/facility_bag_views.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility/facility_panel.h"
#include "facilities/facility/facility_store.h"
#include "facilities/facility/rotate_facility_view.h"
#include "framework/bases/stand_in_views.h"

namespace GameLogic::FacilitySystem {

STAND_IN_SCREEN_VIEW(BackgroundBagView)
STAND_IN_SCREEN_VIEW(BackgroundStoreView)
STAND_IN_SCREEN_VIEW(ParkAnimatorPlayer)

}  // namespace GameLogic::FacilitySystem
