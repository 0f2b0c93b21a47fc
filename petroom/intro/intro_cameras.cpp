#include "petroom/intro/intro_cameras.h"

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

}  // namespace GameLogic::PetRoomSystem
