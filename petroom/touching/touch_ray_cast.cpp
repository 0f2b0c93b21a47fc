#include "petroom/touching/touch_ray_cast.h"

#include "engine/core/game_object.h"

namespace GameLogic::PetRoomSystem {

Engine::ObjectTemplate TouchRayCastTemplate() {
  return Engine::ObjectTemplate("TouchRayCast",
                                [](Engine::GameObject& root) { root.AddComponent<TouchRayCast>(); });
}

}  // namespace GameLogic::PetRoomSystem
