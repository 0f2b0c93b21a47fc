/*
 * Keeps the rig root on a followed target and turns finger and pinch input into orbiting, panning
 * and zooming. Set-up wires the tweener and the double-tap events; Initialize then hooks the axis
 * reader into the virtual camera system, and OnDestroy removes it. Each LateUpdate follows the
 * target, advances the height tween and, only while player control is on, pans, zooms and reads
 * taps. The rotation switch decides whether a drag reaches the orbit axes or Pan_.
 */
#include "ui/cameras/pet_camera.h"

#include <algorithm>

#include "apparel/photos/finger_control_value.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/touch/select_pet_touch.h"
#include "ui/cameras/camera_values.h"

namespace GameUI {

using GameFramework::ObjectChecker;

// The parts must be handed over before set-up runs, because the checks and the tween callback rely
// on them. The callbacks capture this camera, so their subscriptions are kept as members.
void PetCamera::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.freeLookCamera);
  ObjectChecker::CheckNull(parts_.lookTransform);
  ObjectChecker::CheckNull(parts_.cameraOffset);
  valueTweener_->SetEasingFunction(Engine::Ease::OutQuad);
  valueTweener_->SetChangeAction([this](float value) { parts_.freeLookCamera->YAxis().value = value; });
  tweenCompleted_ = valueTweener_->RegisterOnCompleteEvent([this] { onZoomToPetHead_.Invoke(); });
  doubleClickPet_ =
      selectPetTouch_->RegisterOnDoubleClickPetEvent([this](Engine::Transform& pet) { FocusPet_(pet); });
  doubleClickFacility_ = selectPetTouch_->RegisterOnDoubleClickFacilityEvent(
      [this](Engine::Transform& facility) { FocusFacility_(facility); });
}

void PetCamera::SetTarget(Engine::Transform& target) {
  // With rotation off the stored target is left as it was: the rig jumps to the new one once, and
  // an older target that is still alive is followed again when rotation returns.
  if (enableRotate_) targetTransform_ = Engine::ComponentHandle<Engine::Transform>(&target);
  GetTransform().SetPosition(target.Position());
}

void PetCamera::SetLookAtTarget(Engine::Transform& target) {
  parts_.freeLookCamera->GetGameObject().SetActive(true);
  SetTarget(target);
}

void PetCamera::Initialize() {
  GetRuntime().Extension<Engine::VirtualCameraSystem>().SetAxisInputHook(
      [this](const std::string& axisName) { return ReadAxis_(axisName); });
  // Remembered so that OnDestroy clears the hook only if this camera installed one.
  hookInstalled_ = true;
  parts_.freeLookCamera->YAxis().value = settings_.petHeadYAxis;
}

float PetCamera::ReadAxis_(const std::string& axisName) const {
  // Zero input keeps a drag from turning the orbit; with rotation off the same finger values are
  // read by Pan_ instead.
  return enablePlayerControl_ && enableRotate_ ? fingerControlValue_->GetInputValue(axisName) : 0.0f;
}

void PetCamera::OnDestroy() {
  // The hook belongs to the runtime, which outlives the scene.
  if (hookInstalled_) GetRuntime().Extension<Engine::VirtualCameraSystem>().SetAxisInputHook(nullptr);
}

void PetCamera::ZoomToPetHead() {
  // Only the orbit height is tweened, from wherever it is now; the offset below jumps to the head
  // distance at once. The zoom event fires when the tween completes.
  valueTweener_->Set(parts_.freeLookCamera->YAxis().value, settings_.petHeadYAxis, zoomDuration_);
  valueTweener_->Initialize();
  Engine::Vector3 offset = parts_.cameraOffset->Offset();
  offset.z = settings_.petHeadZoom;
  parts_.cameraOffset->SetOffset(offset);
}

void PetCamera::EnableHeading() { parts_.freeLookCamera->SetRecenterToTargetHeading(true); }
void PetCamera::DisableHeading() { parts_.freeLookCamera->SetRecenterToTargetHeading(false); }

void PetCamera::AlignDirectionForShiftTargetPosition() {
  // Dropped so that LateUpdate cannot pull the rig back onto the target after a pan. The rotation
  // set below points from the camera to the rig, and Pan_ turns its steps by it.
  targetTransform_ = {};
  const Engine::Vector3 rig = GetTransform().Position();
  GetTransform().SetRotation(Engine::LookRotation(rig - GetCameraWorldPosition(), Engine::Vector3::Up()));
}

Engine::Vector3 PetCamera::GetCameraWorldPosition() const {
  return parts_.freeLookCamera->GetTransform().Position();
}

void PetCamera::LateUpdate() {
  const float deltaTime = GetRuntime().GetTime().UnscaledDeltaTime();
  // The handle is tested every frame because the target may have been destroyed; the rig then
  // stays where it was.
  if (enableRotate_ && targetTransform_.IsAlive()) {
    Engine::Transform& target = *targetTransform_.Get();
    GetTransform().SetPosition(target.Position());
    parts_.lookTransform->SetRotation(target.Rotation());
  }
  // Advanced before the control check, so the swoop to the head still finishes while the player's
  // input is disabled.
  valueTweener_->OnUpdate(deltaTime);
  if (!enablePlayerControl_) return;
  if (!enableRotate_) Pan_(deltaTime);
  if (enableZoom_) Zoom_(deltaTime);
  selectPetTouch_->OnUpdate(deltaTime);
}

void PetCamera::Pan_(float deltaTime) {
  const float distance = parts_.cameraOffset->Offset().z;
  // The nearer the camera, the faster the pan; never slower than the minimum share.
  const float s = std::max(minDistancePercentage_, 1 - (distance - settings_.minZoomWidth) /
                                                           (settings_.maxZoomWidth - settings_.minZoomWidth));
  const float step = s * settings_.shiftSpeed * deltaTime;
  const float dx = fingerControlValue_->GetInputValue("Mouse X");
  const float dy = fingerControlValue_->GetInputValue("Mouse Y");
  Engine::Transform& rig = GetTransform();
  // Negated, so the rig moves against the drag and the scene appears to go with the finger.
  rig.SetPosition(rig.Position() + rig.Rotation() * Engine::Vector3(-(step * dx), -(step * dy), 0));
}

void PetCamera::Zoom_(float deltaTime) {
  Engine::Vector3 offset = parts_.cameraOffset->Offset();
  // A delta of 100 at speed 0.01 over 0.02 s takes off 0.02, so 5 becomes 4.98. The clamp needs
  // the minimum width to be no greater than the maximum.
  offset.z -= screenPinchValue_->GetDelta() * settings_.zoomSpeed * deltaTime;
  offset.z = std::clamp(offset.z, settings_.minZoomWidth, settings_.maxZoomWidth);
  parts_.cameraOffset->SetOffset(offset);
}

void PetCamera::FocusPet_(Engine::Transform& pet) {
  // Aimed first, so the listener finds the rig already at the pet.
  SetTarget(pet);
  onFocusPet_.Invoke(pet);
}

void PetCamera::FocusFacility_(Engine::Transform& facility) {
  if (!enableFocusFacility_) return;
  SetTarget(facility);
  onFocusFacility_.Invoke(facility);
}

Engine::ObjectTemplate PetCameraTemplate(PetCamera::Settings settings) {
  // The settings are captured by value because the builder runs after this function has returned.
  return Engine::ObjectTemplate("PetCamera", [settings](Engine::GameObject& object) {
    PetCamera::Parts parts;
    Engine::GameObject& look = object.CreateChild("lookTransform_");
    parts.lookTransform = &look.GetTransform();
    Engine::GameObject& rig = object.CreateChild("freeLookCamera_");
    parts.freeLookCamera = rig.AddComponent<Engine::FreeLookCamera>();
    parts.freeLookCamera->SetFollow(parts.lookTransform);
    parts.freeLookCamera->SetLookAt(parts.lookTransform);
    // Orbits wide enough that the offset's largest zoom (towards the cat) still leaves it in front.
    parts.freeLookCamera->TopRig() = {10, 7};
    parts.freeLookCamera->MiddleRig() = {6, 12};
    parts.freeLookCamera->BottomRig() = {2, 11};
    parts.cameraOffset = rig.AddComponent<Engine::CameraOffset>();
    parts.cameraOffset->SetOffset({0, 0, 5});
    // Live only once it is aimed at something (SetLookAtTarget), so it then takes over the room camera.
    rig.SetActive(false);
    auto* camera = object.AddComponent<PetCamera>();
    camera->SetParts(parts);
    camera->SetSettings(settings);
  });
}

}  // namespace GameUI
