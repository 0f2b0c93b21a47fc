/*
 * Turns touch, mouse and wheel input into targets for the free-move camera. Each frame the facade
 * runs the touch mover, then the rise to the top if it is on, and the handler's own update last,
 * so that update follows the frame's input. The handler is the shared middle: the facade and both
 * movers write through it, and it keeps the drag's start and the install flag. The facade's SetUp
 * has to come before the rest, as it supplies the screen size and prepares the camera.
 */
#include "ui/cameras/free_move_camera_facade.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "ui/cameras/camera_values.h"

namespace GameUI {

FreeMoveCameraHandler::FreeMoveCameraHandler(
    std::shared_ptr<TouchDisplacementCalculator> touchDisplacementCalculator,
    std::shared_ptr<ScreenPinchValue> screenPinchValue, std::shared_ptr<FreeMoveCamera> freeMoveCamera,
    std::shared_ptr<FreeMoveCameraSetting> setting, std::shared_ptr<Engine::Runtime> runtime)
    : touchDisplacementCalculator_(std::move(touchDisplacementCalculator)),
      screenPinchValue_(std::move(screenPinchValue)),
      freeMoveCamera_(std::move(freeMoveCamera)),
      setting_(std::move(setting)),
      runtime_(std::move(runtime)) {}

void FreeMoveCameraHandler::SetUp() {
  // Displacements are divided by this size, so it must be set before the first drag; it is read
  // only here.
  touchDisplacementCalculator_->SetScreenWidth(static_cast<float>(runtime_->GetDevice().ScreenWidth()));
  touchDisplacementCalculator_->SetScreenHeight(static_cast<float>(runtime_->GetDevice().ScreenHeight()));
  freeMoveCamera_->SetUp();
  // A drag in progress continues across the path's seam.
  crossBoundary_ =
      freeMoveCamera_->RegisterOnCrossBoundaryEvent([this](float amount) { startPosition_ += amount; });
  SetHorizontalPositionToCenter();
}

void FreeMoveCameraHandler::SetHorizontalBoundary(float left, float right) {
  freeMoveCamera_->SetHorizontalLeftBoundary(left);
  freeMoveCamera_->SetHorizontalRightBoundary(right);
}

// The drag starts from the target, not from the cart, so a new drag during a glide carries on from
// where the camera was heading.
void FreeMoveCameraHandler::SetFirstPoint(Engine::Vector2 point) {
  touchDisplacementCalculator_->SetFirstPoint(point);
  startPosition_ = freeMoveCamera_->GetHorizontalPosition();
}

// Each call works from the drag's start and adds nothing up, so repeating a point gives the same
// target unless the height changed.
void FreeMoveCameraHandler::SetSecondPoint(Engine::Vector2 point) {
  touchDisplacementCalculator_->SetSecondPoint(point);
  const float dx = touchDisplacementCalculator_->GetXAxisDisplacement();
  // The lower the camera, the slower the drag.
  const float rate = std::clamp(GetVerticalPercentage() * setting_->verticaltransRate_,
                                setting_->minVerticalRate_, setting_->maxVerticalRate_);
  // With the default setting at percentage 1 the rate is 0.35, so a drag of half the screen to the
  // right moves the target back by 0.5 × 0.35 × 0.2 = 0.035 on the ring and by 0.175 on the
  // install line. At percentage 0.1 the product 0.035 is raised to the minimum 0.06.
  float target;
  // The install line is open, and the clamp keeps a drag from wrapping the cart from one end to
  // the other.
  if (installMode_)
    target = std::clamp(startPosition_ - dx * rate * setting_->installHMoveSpeed, 0.0f, 1.0f);
  else
    target = startPosition_ - dx * rate * setting_->freeMoveHMoveSpeed;  // the path wraps
  freeMoveCamera_->SetHorizontalPosition(target);
}

// Closing the fingers raises the camera: a delta of 20 in a 0.02 s frame adds 20 × 0.02 × 0.1 =
// 0.04 with the default speed.
void FreeMoveCameraHandler::Pinch(float deltaTime) {
  if (!enableVerticalMove_) return;
  const float percentage =
      GetVerticalPercentage() + screenPinchValue_->GetDelta() * deltaTime * setting_->verticalMoveSpeed_;
  SetVerticalPercentage(std::clamp(percentage, 0.0f, 1.0f));
}

void FreeMoveCameraTopMover::EnableMoveToVerticalTop() {
  moveToTop_ = true;
  // Starting from the present height lets the rise begin without a jump.
  currentVerticalPercentage_ = freeMoveCameraHandler_->GetVerticalPercentage();
}

// Covers a share of what is left on each call, so the rise slows near the top. It does not clear
// moveToTop_ on arrival.
void FreeMoveCameraTopMover::MoveToTop(float deltaTime) {
  currentVerticalPercentage_ +=
      (topPosition_ - currentVerticalPercentage_) * std::clamp(speed_ * deltaTime, 0.0f, 1.0f);
  freeMoveCameraHandler_->SetVerticalPercentage(currentVerticalPercentage_);
}

void FreeMoveCameraTouchMover::OnUpdate(float deltaTime) {
  if (!isEnableTouchMove_) return;
  if (!TouchMove_(deltaTime)) MouseMove_(deltaTime);
}

// Returns true when touch has dealt with the frame; false hands it on to MouseMove_.
bool FreeMoveCameraTouchMover::TouchMove_(float deltaTime) {
  const Engine::Input& input = runtime_->GetInput();
  // Two or more fingers end here, so they do not drag as well.
  if (input.TouchCount() >= 2) {
    freeMoveCameraHandler_->Pinch(deltaTime);
    return true;
  }
  if (input.TouchCount() != 1) return false;
  const Engine::Touch& touch = input.GetTouch(0);
  if (touch.phase == Engine::TouchPhase::Began) freeMoveCameraHandler_->SetFirstPoint(touch.position);
  // A moving finger is followed through the mouse it also drives.
  if (touch.phase != Engine::TouchPhase::Stationary) return false;
  freeMoveCameraHandler_->SetSecondPoint(touch.position);
  return true;
}

void FreeMoveCameraTouchMover::MouseMove_(float deltaTime) {
  const Engine::Input& input = runtime_->GetInput();
  // A frame with wheel movement only zooms; the drag waits for the next one.
  if (input.GetAxis("Mouse ScrollWheel") != 0) {
    freeMoveCameraHandler_->Pinch(deltaTime);
    return;
  }
  const Engine::Vector3 mouse = input.MousePosition();
  // Setting the first point before the second makes the press frame's displacement zero; otherwise
  // it would be measured from the previous drag's start.
  if (input.GetMouseButtonDown(0)) freeMoveCameraHandler_->SetFirstPoint({mouse.x, mouse.y});
  if (input.GetMouseButton(0)) freeMoveCameraHandler_->SetSecondPoint({mouse.x, mouse.y});
}

FreeMoveCameraFacade::FreeMoveCameraFacade(std::shared_ptr<FreeMoveCameraHandler> freeMoveCameraHandler,
                                           std::shared_ptr<FreeMoveCameraTopMover> freeMoveCameraTopMover,
                                           std::shared_ptr<FreeMoveCameraTouchMover> freeMoveCameraTouchMover,
                                           std::shared_ptr<FreeMoveCameraSetting> setting)
    : freeMoveCameraHandler_(std::move(freeMoveCameraHandler)),
      freeMoveCameraTopMover_(std::move(freeMoveCameraTopMover)),
      freeMoveCameraTouchMover_(std::move(freeMoveCameraTouchMover)),
      setting_(std::move(setting)) {}

void FreeMoveCameraFacade::SetUp() {
  freeMoveCameraHandler_->SetUp();
  freeMoveCameraHandler_->SetHorizontalDamping(setting_->horizontalDamping);
  freeMoveCameraHandler_->SetVerticalPercentage(1);
  freeMoveCameraHandler_->SetHorizontalBoundary(setting_->leftBoundary, setting_->rightBoundary);
}

void FreeMoveCameraFacade::OnUpdate(float deltaTime) {
  freeMoveCameraTouchMover_->OnUpdate(deltaTime);
  // The rise keeps its own height value and writes it after the input, so it overrides a pinch
  // made in the same frame.
  if (freeMoveCameraTopMover_->IsMovingToTop()) freeMoveCameraTopMover_->MoveToTop(deltaTime);
  freeMoveCameraHandler_->OnUpdate(deltaTime);
}

void FreeMoveCameraFacade::SwitchToAroundIslandMode() {
  freeMoveCameraHandler_->EnableVerticalMove(true);
  freeMoveCameraHandler_->Enable();
  // The cart has to be chosen before the direct position, which acts on the cart in use.
  freeMoveCameraHandler_->EnableHorizontalCamera();
  freeMoveCameraHandler_->SetHorizontalPositionDirectly(0);
  freeMoveCameraHandler_->SetInstallMode(false);
  freeMoveCameraTopMover_->DisableMoveToVerticalTop();
}

void FreeMoveCameraFacade::SwitchToInstallMode() {
  // Pinching is turned off because the camera is being taken to the top in this mode.
  freeMoveCameraHandler_->EnableVerticalMove(false);
  freeMoveCameraHandler_->Enable();
  freeMoveCameraHandler_->EnableInstallObjectCamera();
  // Half way along the install line, leaving equal room to drag either way.
  freeMoveCameraHandler_->SetHorizontalPositionDirectly(0.5f);
  freeMoveCameraHandler_->SetInstallMode(true);
  freeMoveCameraTopMover_->EnableMoveToVerticalTop();
}

// The camera glides to the position rather than jumping, and with the touch mover off no drag can
// replace the target until UnLock.
void FreeMoveCameraFacade::LockToSpecificPosition(float position, float damping) {
  freeMoveCameraHandler_->SetHorizontalPosition(position);
  freeMoveCameraHandler_->SetHorizontalDamping(damping);
  freeMoveCameraTopMover_->EnableMoveToVerticalTop();
  freeMoveCameraTouchMover_->Disable();
}

// Brings back the setting's damping and the player's input but not the earlier position, so the
// camera stays where the lock took it.
void FreeMoveCameraFacade::UnLock() {
  freeMoveCameraHandler_->SetHorizontalDamping(setting_->horizontalDamping);
  freeMoveCameraTopMover_->DisableMoveToVerticalTop();
  freeMoveCameraTouchMover_->Enable();
}

void FreeMoveCameraFacade::SetMoveRangeLimit(float left, float right, float defaultPosition) {
  freeMoveCameraHandler_->SetHorizontalBoundary(left, right);
  freeMoveCameraHandler_->SetHorizontalPositionToCenter();
  // Comes last so that the default position, not the centre, is the final target.
  freeMoveCameraHandler_->SetHorizontalPosition(defaultPosition);
}

ENGINE_DI_FACTORY(FreeMoveCameraHandler)
ENGINE_DI_FACTORY(FreeMoveCameraTopMover)
ENGINE_DI_FACTORY(FreeMoveCameraTouchMover)
ENGINE_DI_FACTORY(FreeMoveCameraFacade)

}  // namespace GameUI
