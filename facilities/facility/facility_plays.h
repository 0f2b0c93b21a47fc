#pragma once
// What the cats do on the shipped facilities, passages and run-to spots: docks, cat counts and path clips.
#include "engine/core/object_template.h"
#include "facilities/views/facility_template_view.h"

namespace GameLogic::FacilitySystem {

// The play of a facility of "/Facility/FacilitySetting.csv"; an unknown id has one dock and no paths.
FacilityPlay ShippedFacilityPlay(int facilityId);
// A passage takes one cat through into the next area: its dock stands that far along x, across the border
// and outside the passage's trigger.
Engine::ObjectTemplate AreaPassageTemplate(float dockX);
// A run-to spot at the back of the room, where one cat sits for a while in front of it.
Engine::ObjectTemplate RunToBgSpotTemplate();

}  // namespace GameLogic::FacilitySystem
