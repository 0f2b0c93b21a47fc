/*
 * Defines the container factory of the room-area holder, whose methods are inline.
 */
#include "facilities/get_player_room_area_info_holder.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(GetPlayerRoomAreaInfoHolder)

}  // namespace GameLogic::FacilitySystem
