#include "bubbles/pet_bubble_setters.h"

#include "engine/container/factory.h"

namespace GameLogic::PetBubbleSystem {

ENGINE_DI_FACTORY(PetBubbleSetter)

}  // namespace GameLogic::PetBubbleSystem
