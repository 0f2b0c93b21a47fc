#pragma once
// The pet room's real camera: the engine camera with the brain that blends between the virtual cameras.
#include <memory>

#include "engine/core/object_template.h"
#include "engine/physics/geometry.h"
#include "framework/bases/views.h"

namespace Engine {
class Camera;
class CameraBrain;
struct Texture2D;
struct TextureSprite;
struct ViewportRect;
}  // namespace Engine
namespace GameLogic::ApparelSystem {
class ScreenShotTaker;
}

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
  void SetScreenShotTaker(std::shared_ptr<GameLogic::ApparelSystem::ScreenShotTaker> screenShotTaker) {
    screenShotTaker_ = std::move(screenShotTaker);
  }
  // The camera's current picture, for the photo mode.
  std::shared_ptr<Engine::Texture2D> TakeScreenShotTexture() const;
  // The same picture as a sprite over all of it, pivot at its bottom left corner.
  Engine::TextureSprite TakeScreenSprite() const;

 protected:
  void SetUpHook_() override;

 private:
  Engine::CameraBrain* brain_ = nullptr;
  std::shared_ptr<GameLogic::ApparelSystem::ScreenShotTaker> screenShotTaker_;
};

// "PetRoomCamera": the engine camera and its brain (the scene hands it the screenshot taker).
Engine::ObjectTemplate PetRoomCameraTemplate();

}  // namespace GameUI
