#pragma once
// The gacha room and its panels as the room's canvas builder places them.
#include "shop/views/gasha_pon_room_views.h"
