#include "petslots/switch_room_facade.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(SwitchRoomFacade)

}  // namespace GameLogic::PetSlotSystem
