#pragma once
// Drives the free-move camera: drags move the cart target, pinches the vertical percentage; modes for
// flying around the island and for placing facilities; locking to a position and range limits.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "ui/cameras/free_move_camera.h"

namespace Engine {
class Runtime;
}

namespace GameUI {

class ScreenPinchValue;
class TouchDisplacementCalculator;

class FreeMoveCameraHandler {
 public:
  using Inject = Engine::DI::Deps<TouchDisplacementCalculator, ScreenPinchValue, FreeMoveCamera,
                                  FreeMoveCameraSetting, Engine::Runtime>;
  FreeMoveCameraHandler(std::shared_ptr<TouchDisplacementCalculator> touchDisplacementCalculator,
                        std::shared_ptr<ScreenPinchValue> screenPinchValue,
                        std::shared_ptr<FreeMoveCamera> freeMoveCamera,
                        std::shared_ptr<FreeMoveCameraSetting> setting,
                        std::shared_ptr<Engine::Runtime> runtime);

  void SetUp();
  void SetSetting(const FreeMoveCameraSetting& setting) { *setting_ = setting; }
  void Enable() { freeMoveCamera_->Show(); }
  void Disable() { freeMoveCamera_->Hide(); }
  void EnableVerticalMove(bool enable) { enableVerticalMove_ = enable; }
  void SetInstallMode(bool installMode) { installMode_ = installMode; }
  void EnableHorizontalCamera() { freeMoveCamera_->EnableHorizontalCamera(); }
  void EnableInstallObjectCamera() { freeMoveCamera_->EnableInstallObjectCamera(); }
  void SetHorizontalPosition(float position) { freeMoveCamera_->SetHorizontalPosition(position); }
  void SetHorizontalPositionDirectly(float position) {
    freeMoveCamera_->SetHorizontalPositionDirectly(position);
  }
  void SetHorizontalPositionToCenter() { SetHorizontalPositionDirectly(centerOfPath_); }
  void SetHorizontalDamping(float damping) { freeMoveCamera_->SetHorizontalDamping(damping); }
  void SetHorizontalBoundary(float left, float right);
  // Where a drag starts (the current target is remembered) and where it is now (the target follows).
  void SetFirstPoint(Engine::Vector2 point);
  void SetSecondPoint(Engine::Vector2 point);
  void SetVerticalPercentage(float percentage) { freeMoveCamera_->SetVerticalPercentage(percentage); }
  float GetVerticalPercentage() const { return freeMoveCamera_->GetVerticalPercentage(); }
  // This frame's pinch raises or lowers the vertical percentage, while vertical moving is on.
  void Pinch(float deltaTime);
  // The cart smoothing.
  void OnUpdate(float deltaTime) { freeMoveCamera_->OnUpdate(deltaTime); }
  void UpdateCameraHorizontalPosition(float position) { SetHorizontalPosition(position); }
  void UpdateCameraVerticalPosition(float percentage) { SetVerticalPercentage(percentage); }

 private:
  std::shared_ptr<TouchDisplacementCalculator> touchDisplacementCalculator_;
  std::shared_ptr<ScreenPinchValue> screenPinchValue_;
  std::shared_ptr<FreeMoveCamera> freeMoveCamera_;
  std::shared_ptr<FreeMoveCameraSetting> setting_;
  std::shared_ptr<Engine::Runtime> runtime_;
  bool enableVerticalMove_ = true;
  float centerOfPath_ = 0;
  bool installMode_ = false;
  float startPosition_ = 0;
  Engine::Subscription crossBoundary_;
};
ENGINE_DI_FACTORY_DECL(FreeMoveCameraHandler)

// Raises the camera to the top of its height track while enabled (install mode and locks).
class FreeMoveCameraTopMover {
 public:
  using Inject = Engine::DI::Deps<FreeMoveCameraHandler>;
  explicit FreeMoveCameraTopMover(std::shared_ptr<FreeMoveCameraHandler> freeMoveCameraHandler)
      : freeMoveCameraHandler_(std::move(freeMoveCameraHandler)) {}
  // Starts from the current percentage.
  void EnableMoveToVerticalTop();
  void DisableMoveToVerticalTop() { moveToTop_ = false; }
  bool IsMovingToTop() const { return moveToTop_; }
  void MoveToTop(float deltaTime);
  void OnUpdate(float deltaTime) {
    if (moveToTop_) MoveToTop(deltaTime);
  }

 private:
  bool moveToTop_ = false;
  float currentVerticalPercentage_ = 1;
  float topPosition_ = 1;
  float speed_ = 2;
  std::shared_ptr<FreeMoveCameraHandler> freeMoveCameraHandler_;
};
ENGINE_DI_FACTORY_DECL(FreeMoveCameraTopMover)

// Reads this frame's touches (or mouse) into drags and pinches.
class FreeMoveCameraTouchMover {
 public:
  using Inject = Engine::DI::Deps<FreeMoveCameraHandler, Engine::Runtime>;
  FreeMoveCameraTouchMover(std::shared_ptr<FreeMoveCameraHandler> freeMoveCameraHandler,
                           std::shared_ptr<Engine::Runtime> runtime)
      : freeMoveCameraHandler_(std::move(freeMoveCameraHandler)), runtime_(std::move(runtime)) {}
  void Enable() { isEnableTouchMove_ = true; }
  void Disable() { isEnableTouchMove_ = false; }
  void OnUpdate(float deltaTime);

 private:
  bool TouchMove_(float deltaTime);
  void MouseMove_(float deltaTime);
  std::shared_ptr<FreeMoveCameraHandler> freeMoveCameraHandler_;
  std::shared_ptr<Engine::Runtime> runtime_;
  bool isEnableTouchMove_ = true;
};
ENGINE_DI_FACTORY_DECL(FreeMoveCameraTouchMover)

// The free-move camera as the pet room uses it.
class FreeMoveCameraFacade {
 public:
  using Inject = Engine::DI::Deps<FreeMoveCameraHandler, FreeMoveCameraTopMover, FreeMoveCameraTouchMover,
                                  FreeMoveCameraSetting>;
  FreeMoveCameraFacade(std::shared_ptr<FreeMoveCameraHandler> freeMoveCameraHandler,
                       std::shared_ptr<FreeMoveCameraTopMover> freeMoveCameraTopMover,
                       std::shared_ptr<FreeMoveCameraTouchMover> freeMoveCameraTouchMover,
                       std::shared_ptr<FreeMoveCameraSetting> setting);
  virtual ~FreeMoveCameraFacade() = default;
  void SetUp();
  // Touches, the climb to the top while on, then the cart smoothing.
  void OnUpdate(float deltaTime);
  virtual void SwitchToAroundIslandMode();
  void SwitchToInstallMode();
  void EnableCamera() { SwitchToAroundIslandMode(); }
  void DisableCamera() { freeMoveCameraHandler_->Disable(); }
  // Glides to the position with its own damping; touches are ignored until UnLock.
  void LockToSpecificPosition(float position, float damping);
  void UnLock();
  void SetMoveRangeLimit(float left, float right, float defaultPosition);

 private:
  std::shared_ptr<FreeMoveCameraHandler> freeMoveCameraHandler_;
  std::shared_ptr<FreeMoveCameraTopMover> freeMoveCameraTopMover_;
  std::shared_ptr<FreeMoveCameraTouchMover> freeMoveCameraTouchMover_;
  std::shared_ptr<FreeMoveCameraSetting> setting_;
};
ENGINE_DI_FACTORY_DECL(FreeMoveCameraFacade)

}  // namespace GameUI
