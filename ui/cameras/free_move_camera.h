#pragma once
// The free-move camera: a cart glides along a closed path around the island (the horizontal position,
// wrapping at the seam) and a second track sets the height and field of view (the vertical percentage).
// A second path serves facility placement.
#include <functional>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace Engine {
class DollyCart;
class DollyPath;
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace GameFramework {
class CameraZoomer;
}

namespace GameUI {

// The designers' tuning of the free-move camera, bound as a constant.
struct FreeMoveCameraSetting {
  float leftBoundary = -5.9f;
  float rightBoundary = 5.9f;
  // Cart smoothing: speed = 1 / damping.
  float horizontalDamping = 1.2f;
  float freeMoveHMoveSpeed = 0.2f;
  float installHMoveSpeed = 1;
  float verticalMoveSpeed_ = 0.1f;
  // Vertical percentage to drag-rate factor, and the clamp of the drag rate.
  float verticaltransRate_ = 0.35f;
  float minVerticalRate_ = 0.06f;
  float maxVerticalRate_ = 1;
};

class FreeMoveCamera : public GameFramework::SceneObjectViewBase {
 public:
  struct Parts {
    Engine::VirtualCamera* horizontalCamera = nullptr;
    Engine::VirtualCamera* installObjectCamera = nullptr;
    GameFramework::CameraZoomer* cameraZoomer = nullptr;
    Engine::DollyPath* installMovePath = nullptr;
    Engine::DollyPath* freeMovePath = nullptr;
    Engine::DollyCart* freeMoveDollyCart = nullptr;
    Engine::DollyCart* installDollyCart = nullptr;
    // Rides the free-move cart and is kept turned to the island, so that the height track leads outwards.
    Engine::Transform* verticalTrack = nullptr;
  };
  // Filled by the template.
  void SetParts(const Parts& parts);

  // The same priority on both virtual cameras.
  void SetCameraDepth(int priority);
  // Called with +1 or -1 when the cart wraps past the path's seam.
  Engine::Subscription RegisterOnCrossBoundaryEvent(std::function<void(float)> action) {
    return onCrossBoundary_.Register(std::move(action));
  }
  void SetHorizontalLeftBoundary(float left) { leftBoundary_ = left; }
  void SetHorizontalRightBoundary(float right) { rightBoundary_ = right; }
  float GetHorizontalLeftBoundary() const { return leftBoundary_; }
  float GetHorizontalRightBoundary() const { return rightBoundary_; }
  void SetHorizontalDamping(float damping) { horizontalMoveSpeed_ = 1 / damping; }
  // Where the cart is heading; the cart glides there in OnUpdate.
  void SetHorizontalPosition(float position) { targetPositionX_ = position; }
  float GetHorizontalPosition() const { return targetPositionX_; }
  // Target and cart at once.
  void SetHorizontalPositionDirectly(float position);
  float GetCartPosition() const;
  // Writes the height track's position and the field of view that goes with it.
  void SetVerticalPercentage(float percentage);
  float GetVerticalPercentage() const;
  // Free-move path active with its cart in use, or the install path and cart.
  void EnableHorizontalCamera();
  void EnableInstallObjectCamera();
  // The cart smoothing.
  void OnUpdate(float deltaTime);

 protected:
  void SetUpHook_() override;

 private:
  // Turns the height track to face the island's middle from the cart's place on the path.
  void FaceIsland_(float cartPosition);

  Parts parts_;
  float leftBoundary_ = -4.5f;
  float rightBoundary_ = 4.5f;
  float* trackedDollyPosition_ = nullptr;  // the horizontal camera's height-track position
  Engine::DollyCart* currentDollyCart_ = nullptr;
  float targetPositionX_ = 0;
  float horizontalMoveSpeed_ = 1;
  Engine::SingleListener<float> onCrossBoundary_;
};

// "FreeMoveCamera": the two paths with their carts, each path holding its virtual camera (so only the
// arrangement in use has a live camera), the zoomer and the height track. The free-move camera looks at the
// island's middle, the camera object's own place.
Engine::ObjectTemplate FreeMoveCameraTemplate();

}  // namespace GameUI
