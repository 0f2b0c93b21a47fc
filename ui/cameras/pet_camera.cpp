#include "ui/cameras/pet_camera.h"

#include "engine/core/game_object.h"

namespace GameUI {

Engine::ObjectTemplate PetCameraTemplate() {
  return Engine::ObjectTemplate("PetCamera",
                                [](Engine::GameObject& object) { object.AddComponent<PetCamera>(); });
}

}  // namespace GameUI
