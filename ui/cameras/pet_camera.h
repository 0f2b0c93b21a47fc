#pragma once
// The cat camera: an orbit rig that follows a cat. One finger turns it around the cat (or pans it with
// rotation off), a pinch moves it nearer or farther; it swoops to the cat's head for a conversation and
// focuses what is double-tapped. It runs on unscaled time, so it works while game time is stopped.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/core/transform.h"
#include "framework/bases/views.h"

namespace Engine {
class CameraOffset;
class FreeLookCamera;
}  // namespace Engine

namespace GameLogic::ApparelSystem {
class FingerControlValue;
}
namespace GameLogic::PetRoomSystem {
class SelectPetTouch;
}

namespace GameUI {

class ScreenPinchValue;
class ValueTweener;

class PetCamera : public GameFramework::SceneObjectViewBase {
 public:
  struct Parts {
    Engine::Transform* lookTransform = nullptr;
    Engine::FreeLookCamera* freeLookCamera = nullptr;
    Engine::CameraOffset* cameraOffset = nullptr;
  };
  // The editor's values.
  struct Settings {
    float petHeadYAxis = 0.3f;
    float petHeadZoom = 2.5f;
    float zoomSpeed = 0.01f;
    float minZoomWidth = 2;
    float maxZoomWidth = 10;
    float shiftSpeed = 6.5f;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetSettings(const Settings& settings) { settings_ = settings; }

  // Follows the target while rotation is on; the rig moves to it either way.
  void SetTarget(Engine::Transform& target);
  // Shows the orbit rig, then as SetTarget.
  void SetLookAtTarget(Engine::Transform& target);
  // Installs the finger reader as the rigs' axis input and sets the orbit height for the head view.
  void Initialize();
  // Tweens the orbit height to the head view over a second and moves in to the head distance.
  void ZoomToPetHead();
  void EnablePlayerControl() { enablePlayerControl_ = true; }
  void DisablePlayerControl() { enablePlayerControl_ = false; }
  void EnableRotate() { enableRotate_ = true; }
  void DisableRotate() { enableRotate_ = false; }
  void EnableZoom() { enableZoom_ = true; }
  void DisableZoom() { enableZoom_ = false; }
  void EnableHeading();
  void DisableHeading();
  void EnableFocusFacility() { enableFocusFacility_ = true; }
  void DisableFocusFacility() { enableFocusFacility_ = false; }
  // Drops the target and turns the rig along the view, so that panning moves along it.
  void AlignDirectionForShiftTargetPosition();
  Engine::Vector3 GetCameraWorldPosition() const;
  Engine::Subscription RegisterOnFocusPetEvent(std::function<void(Engine::Transform&)> action) {
    return onFocusPet_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnFocusFacilityEvent(std::function<void(Engine::Transform&)> action) {
    return onFocusFacility_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnZoomToPetHeadEvent(std::function<void()> action) {
    return onZoomToPetHead_.Register(std::move(action));
  }

  bool IsPlayerControlEnabled() const { return enablePlayerControl_; }
  bool IsZoomEnabled() const { return enableZoom_; }

 protected:
  void SetUpHook_() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  float ReadAxis_(const std::string& axisName) const;
  void Pan_(float deltaTime);
  void Zoom_(float deltaTime);
  void FocusPet_(Engine::Transform& pet);
  void FocusFacility_(Engine::Transform& facility);

  Parts parts_;
  Settings settings_;
  std::shared_ptr<GameLogic::ApparelSystem::FingerControlValue> fingerControlValue_;
  bool enablePlayerControl_ = true;
  bool enableRotate_ = true;
  bool enableZoom_ = true;
  std::shared_ptr<ValueTweener> valueTweener_;
  float zoomDuration_ = 1;
  Engine::SingleListener<> onZoomToPetHead_;
  std::shared_ptr<ScreenPinchValue> screenPinchValue_;
  float minDistancePercentage_ = 0.02f;
  std::shared_ptr<GameLogic::PetRoomSystem::SelectPetTouch> selectPetTouch_;
  Engine::SingleListener<Engine::Transform&> onFocusPet_;
  Engine::SingleListener<Engine::Transform&> onFocusFacility_;
  Engine::ComponentHandle<Engine::Transform> targetTransform_;
  bool enableFocusFacility_ = false;
  bool hookInstalled_ = false;
  Engine::Subscription tweenCompleted_;
  Engine::Subscription doubleClickPet_;
  Engine::Subscription doubleClickFacility_;

 public:
  using InjectProperties = Engine::DI::Props<
      Engine::DI::Prop<&PetCamera::fingerControlValue_>, Engine::DI::Prop<&PetCamera::valueTweener_>,
      Engine::DI::Prop<&PetCamera::screenPinchValue_>, Engine::DI::Prop<&PetCamera::selectPetTouch_>>;
};

// "PetCamera": the rig root, the look transform and the orbit rig with its offset.
Engine::ObjectTemplate PetCameraTemplate(PetCamera::Settings settings = {});

}  // namespace GameUI
