#include "ui/cameras/pet_camera.h"

#include "engine/container/factory.h"

namespace GameUI {
ENGINE_DI_FACTORY(PetCamera)
}  // namespace GameUI
