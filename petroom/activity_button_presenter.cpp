/*
 * Defines the container factory that matches the declaration in the header.
 */
#include "petroom/activity_button_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(ActivityButtonPresenter)

}  // namespace GameLogic::PetRoomSystem
