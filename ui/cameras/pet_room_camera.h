#pragma once
// The pet room's camera as the canvases use it, until the pet-room cameras land: its engine camera.
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine {
class Camera;
}

namespace GameUI {

class PetRoomCamera : public GameFramework::SceneObjectViewBase {
 public:
  Engine::Camera* GetCamera() const { return camera_; }

 protected:
  void SetUpHook_() override;

 private:
  Engine::Camera* camera_ = nullptr;
};

// "PetRoomCamera": the view on an engine camera.
Engine::ObjectTemplate PetRoomCameraTemplate();

}  // namespace GameUI
