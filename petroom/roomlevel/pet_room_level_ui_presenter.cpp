/*
 * Defines the container factory for the call-recording level bar presenter.
 */
#include "petroom/roomlevel/pet_room_level_ui_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {
ENGINE_DI_FACTORY(PetRoomLevelUiPresenter)
}  // namespace GameLogic::PetRoomSystem
