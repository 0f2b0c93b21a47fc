/*
 * Defines the container factories for the two classes in its header.
 */
#include "network/commands/room_area_stand_ins.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(AreaUnLockInitializer)
ENGINE_DI_FACTORY(GetPlayerRoomAreaInfoHolder)

}  // namespace GameNetwork
