#include "petroom/function/function_button_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {
ENGINE_DI_FACTORY(FunctionButtonPresenter)
}  // namespace GameLogic::PetRoomSystem
