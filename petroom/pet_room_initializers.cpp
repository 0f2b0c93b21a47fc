#include "petroom/pet_room_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(PetRoomInitializer)
ENGINE_DI_FACTORY(PlayerOwnedBgObjectInfoInitializer)
ENGINE_DI_FACTORY(ActivityButtonFacade)

}  // namespace GameLogic::PetRoomSystem
