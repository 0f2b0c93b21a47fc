#pragma once
// The pet room's real camera: the engine camera with the brain that blends between the virtual cameras.
#include "engine/core/object_template.h"
#include "engine/physics/geometry.h"
#include "framework/bases/views.h"

namespace Engine {
class Camera;
class CameraBrain;
struct ViewportRect;
}  // namespace Engine

namespace GameUI {

// A view on an engine camera.
class CameraBase : public GameFramework::SceneObjectViewBase {
 public:
  Engine::Camera* GetCamera() const { return camera_; }
  void SetViewPort(const Engine::ViewportRect& rect);

 protected:
  void SetUpHook_() override;
  Engine::Camera* camera_ = nullptr;
};

class PetRoomCamera : public CameraBase {
 public:
  // Switching virtual cameras eases in and out, or cuts.
  void EnableBlending();
  void DisableBlending();
  // The ray through a screen point in pixels, for the room's touch ray casts.
  Engine::Ray ScreenPointToRay(Engine::Vector3 screenPoint) const;

 protected:
  void SetUpHook_() override;

 private:
  Engine::CameraBrain* brain_ = nullptr;
};

// "PetRoomCamera": the engine camera and its brain.
Engine::ObjectTemplate PetRoomCameraTemplate();

}  // namespace GameUI
