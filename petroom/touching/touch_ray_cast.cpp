#include "petroom/touching/touch_ray_cast.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {
ENGINE_DI_FACTORY(TouchRayCast)
}  // namespace GameLogic::PetRoomSystem
