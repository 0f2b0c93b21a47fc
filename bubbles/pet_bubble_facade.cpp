#include "bubbles/pet_bubble_facade.h"

#include "engine/container/factory.h"

namespace GameLogic::PetBubbleSystem {

ENGINE_DI_FACTORY(PetBubbleFacade)

}  // namespace GameLogic::PetBubbleSystem
