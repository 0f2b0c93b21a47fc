#include "ui/cameras/free_move_camera_facade.h"

#include "engine/container/factory.h"

namespace GameUI {

ENGINE_DI_FACTORY(FreeMoveCameraFacade)
ENGINE_DI_FACTORY(CameraSwitcher)

}  // namespace GameUI
