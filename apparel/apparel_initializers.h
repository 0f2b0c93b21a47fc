#pragma once
// The apparel's parts of the main scene's loading end: the worn sets, the new-apparel marks and badges, and
// the apparel room's camera closing.
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/pet_apparel_initializers.h"
#include "apparel/room/apparel_room.h"
