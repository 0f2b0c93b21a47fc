#include "petroom/pet_room_stand_ins.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"

namespace GameLogic::PetRoomSystem {

Engine::ObjectTemplate IntroVirtualCameraTemplate() {
  return Engine::ObjectTemplate(
      "IntroVirtualCamera", [](Engine::GameObject& object) { object.AddComponent<IntroVirtualCamera>(); });
}

Engine::ObjectTemplate RoundaboutCameraTemplate() {
  return Engine::ObjectTemplate("RoundaboutCamera",
                                [](Engine::GameObject& object) { object.AddComponent<RoundaboutCamera>(); });
}

ENGINE_DI_FACTORY(SpecialAwardCardSetter)

}  // namespace GameLogic::PetRoomSystem
