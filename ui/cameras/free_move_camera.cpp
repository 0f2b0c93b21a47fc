/*
 * Glides a cart along a path and sets the height of the camera that rides with it. Callers store a
 * target; OnUpdate eases the cart in use towards it and wraps both at the path's ends. One pointer
 * selects the free-move or install cart, so the same movement code serves both, and another points
 * straight into the horizontal camera's dolly, so the vertical percentage has no second copy.
 * SetUpHook_ fills both pointers and has to run before any position or percentage call.
 */
#include "ui/cameras/free_move_camera.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/toolkit/camera_input.h"
#include "framework/toolkit/object_checker.h"

namespace GameUI {

using GameFramework::ObjectChecker;

// The struct holds plain pointers, so the parts must live as long as this component uses them.
void FreeMoveCamera::SetParts(const Parts& parts) { parts_ = parts; }

void FreeMoveCamera::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.horizontalCamera);
  ObjectChecker::CheckNull(parts_.installObjectCamera);
  ObjectChecker::CheckNull(parts_.cameraZoomer);
  ObjectChecker::CheckNull(parts_.installMovePath);
  ObjectChecker::CheckNull(parts_.freeMovePath);
  ObjectChecker::CheckNull(parts_.freeMoveDollyCart);
  ObjectChecker::CheckNull(parts_.installDollyCart);
  ObjectChecker::CheckNull(parts_.verticalTrack);
  Engine::VirtualCamera::TrackedDolly* dolly = parts_.horizontalCamera->GetTrackedDolly();
  ObjectChecker::CheckNull(dolly);
  // This address is good only while the camera keeps this same tracked dolly.
  trackedDollyPosition_ = &dolly->pathPosition;
  EnableHorizontalCamera();
}

void FreeMoveCamera::SetCameraDepth(int priority) {
  parts_.horizontalCamera->SetPriority(priority);
  parts_.installObjectCamera->SetPriority(priority);
}

// Moving the target along with the cart keeps the next OnUpdate from gliding back to an older
// target.
void FreeMoveCamera::SetHorizontalPositionDirectly(float position) {
  targetPositionX_ = position;
  currentDollyCart_->SetPosition(position);
  FaceIsland_(position);
}

float FreeMoveCamera::GetCartPosition() const { return currentDollyCart_->Position(); }

void FreeMoveCamera::SetVerticalPercentage(float percentage) {
  *trackedDollyPosition_ = percentage;
  parts_.cameraZoomer->ZoomCamera(percentage);
}

float FreeMoveCamera::GetVerticalPercentage() const { return *trackedDollyPosition_; }

// Switching changes the cart in use but not the target, which is why the facade sets a position
// directly after each switch.
void FreeMoveCamera::EnableHorizontalCamera() {
  parts_.freeMovePath->GetGameObject().SetActive(true);
  parts_.installMovePath->GetGameObject().SetActive(false);
  currentDollyCart_ = parts_.freeMoveDollyCart;
}

void FreeMoveCamera::EnableInstallObjectCamera() {
  parts_.freeMovePath->GetGameObject().SetActive(false);
  parts_.installMovePath->GetGameObject().SetActive(true);
  currentDollyCart_ = parts_.installDollyCart;
}

void FreeMoveCamera::OnUpdate(float deltaTime) {
  const float from = currentDollyCart_->Position();
  // The share of the remaining distance is capped at 1, so a long frame lands on the target
  // instead of passing it. At speed 1 and a 0.1 s frame, a cart at 0.2 heading for 0.6 moves to
  // 0.24.
  float p = from + (targetPositionX_ - from) * std::clamp(horizontalMoveSpeed_ * deltaTime, 0.0f, 1.0f);
  // The path is closed: past either end the cart (and where it heads) continue from the other end.
  if (p < 0) {
    // Cart and target shift by the same 1, which keeps the distance left and the direction. A cart
    // at 0.02 heading for -0.3 with a 0.1 share reaches -0.012, then continues as 0.988 heading
    // for 0.7.
    targetPositionX_ += 1;
    // Without this notice the drag's start would stay on the old lap, and the next drag step would
    // send the cart a whole turn round.
    onCrossBoundary_.Invoke(1);
    p += 1;
  }
  if (p > 1) {
    targetPositionX_ -= 1;
    onCrossBoundary_.Invoke(-1);
    p -= 1;
  }
  currentDollyCart_->SetPosition(p);
  FaceIsland_(p);
}

void FreeMoveCamera::FaceIsland_(float cartPosition) {
  // The height track rides the free-move cart only, so the install cart needs no turning.
  if (currentDollyCart_ != parts_.freeMoveDollyCart) return;
  Engine::Vector3 inwards =
      GetTransform().Position() - parts_.freeMovePath->EvaluatePositionNormalized(cartPosition);
  // Dropping the height difference keeps the track level; it turns about the vertical axis only.
  inwards.y = 0;
  // A vector of almost no length gives no direction to look along, so the old rotation stays.
  if (inwards.SqrMagnitude() > 1e-8f) parts_.verticalTrack->SetRotation(Engine::LookRotation(inwards));
}

namespace {

// A closed ring around the island, or an open line along the install area, in the path's space.
Engine::DollyPath* AddPath(Engine::GameObject& object, bool looped) {
  auto* path = object.AddComponent<Engine::DollyPath>();
  path->SetLooped(looped);
  if (looped)
    path->SetWaypoints({{0, 0, -12}, {12, 0, 0}, {0, 0, 12}, {-12, 0, 0}});
  else
    path->SetWaypoints({{-6, 8, -10}, {6, 8, -10}});
  return path;
}

}  // namespace

Engine::ObjectTemplate FreeMoveCameraTemplate() {
  return Engine::ObjectTemplate("FreeMoveCamera", [](Engine::GameObject& object) {
    FreeMoveCamera::Parts parts;
    Engine::GameObject& freePath = object.CreateChild("freeMovePath_");
    parts.freeMovePath = AddPath(freePath, true);
    Engine::GameObject& installPath = object.CreateChild("installMovePath_");
    parts.installMovePath = AddPath(installPath, false);
    Engine::GameObject& freeCart = freePath.CreateChild("freeMoveDollyCart_");
    parts.freeMoveDollyCart = freeCart.AddComponent<Engine::DollyCart>();
    parts.freeMoveDollyCart->SetPath(parts.freeMovePath);
    Engine::GameObject& installCart = installPath.CreateChild("installDollyCart_");
    parts.installDollyCart = installCart.AddComponent<Engine::DollyCart>();
    parts.installDollyCart->SetPath(parts.installMovePath);
    // The height track rides the free-move cart, outwards from the island: low and near at 0, high and far
    // at 1.
    Engine::GameObject& heightTrack = freeCart.CreateChild("VerticalPath");
    auto* height = heightTrack.AddComponent<Engine::DollyPath>();
    // Forward faces the middle, so negative z leads outwards. At a ring waypoint, 12 from the
    // middle, the camera stands 16 out at percentage 0 and 22 out at 1.
    height->SetWaypoints({{0, 2, -4}, {0, 9, -10}});
    parts.verticalTrack = &heightTrack.GetTransform();
    Engine::GameObject& islandMiddle = object.CreateChild("IslandMiddle");
    Engine::GameObject& horizontal = freePath.CreateChild("horizontalCamera_");
    parts.horizontalCamera = horizontal.AddComponent<Engine::VirtualCamera>();
    parts.horizontalCamera->AddTrackedDolly().path = height;
    parts.horizontalCamera->SetLookAt(&islandMiddle.GetTransform());
    // The install camera rides above the install line, looking down on the room.
    Engine::GameObject& install = installPath.CreateChild("installObjectCamera_");
    install.GetTransform().SetEulerAngles({40, 0, 0});
    parts.installObjectCamera = install.AddComponent<Engine::VirtualCamera>();
    parts.installObjectCamera->SetFollow(&installCart.GetTransform());
    parts.cameraZoomer = horizontal.AddComponent<GameFramework::CameraZoomer>();
    parts.cameraZoomer->SetCamera(parts.horizontalCamera);
    // SetParts copies the struct, so it comes after every part has been filled in.
    object.AddComponent<FreeMoveCamera>()->SetParts(parts);
  });
}

}  // namespace GameUI
