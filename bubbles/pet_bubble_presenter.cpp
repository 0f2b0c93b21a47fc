#include "bubbles/pet_bubble_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::PetBubbleSystem {
ENGINE_DI_FACTORY(PetBubblePresenter)
}  // namespace GameLogic::PetBubbleSystem
