#include "ui/cameras/pet_room_camera.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "framework/toolkit/object_checker.h"

namespace GameUI {

void PetRoomCamera::SetUpHook_() {
  camera_ = GetGameObject().GetComponent<Engine::Camera>();
  GameFramework::ObjectChecker::CheckNull(camera_);
}

Engine::ObjectTemplate PetRoomCameraTemplate() {
  return Engine::ObjectTemplate("PetRoomCamera", [](Engine::GameObject& object) {
    object.AddComponent<Engine::Camera>();
    object.AddComponent<PetRoomCamera>();
  });
}

}  // namespace GameUI
