/*
 * Registers the two cameras and the objects that drive them with the scene's container. The
 * constructor fills in default templates, the setters may replace them and the tuning values, and
 * Load uses whatever is held at that moment, so the setters have to run first.
 */
#include "ui/cameras/free_camera_module.h"

#include "apparel/photos/finger_control_value.h"
#include "petroom/touch/select_pet_touch.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/camera_values.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/cameras/pet_camera.h"

namespace GameUI {

FreeCameraModule::FreeCameraModule()
    : freeMoveCamera_(FreeMoveCameraTemplate()), petCamera_(PetCameraTemplate()) {}

void FreeCameraModule::Load() {
  kernel_->Bind<FreeMoveCameraFacade>().ToSelf().InSingletonScope();
  // The facade and both movers must share one handler, because it holds the drag's start and the
  // install flag.
  kernel_->Bind<FreeMoveCameraHandler>().ToSelf().InSingletonScope();
  kernel_->Bind<FreeMoveCameraTopMover>().ToSelf().InSingletonScope();
  kernel_->Bind<FreeMoveCameraTouchMover>().ToSelf().InSingletonScope();
  // The setting is copied here, so a later SetFreeMoveCameraSetting does not change the bound
  // object.
  kernel_->Bind<FreeMoveCameraSetting>().ToConstant(
      std::make_shared<FreeMoveCameraSetting>(FreeMoveCameraSetting_));
  kernel_->Bind<TouchDisplacementCalculator>().ToSelf();
  kernel_->Bind<TouchMovePositionCalculator>().ToSelf();
  kernel_->Bind<CameraSwitcher>().ToSelf();
  ToTemplate(kernel_->Bind<FreeMoveCamera>(), freeMoveCamera_).InSingletonScope();
  ToTemplate(kernel_->Bind<PetCamera>(), petCamera_).InSingletonScope();
  // A new one for each user; the scene's container is strict, so they are bound all the same.
  kernel_->Bind<ValueTweener>().ToSelf();
  kernel_->Bind<ScreenPinchValue>().ToSelf();
}

}  // namespace GameUI
