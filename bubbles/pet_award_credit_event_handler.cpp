#include "bubbles/pet_award_credit_event_handler.h"

#include "engine/container/factory.h"

namespace GameLogic::PetBubbleSystem {

ENGINE_DI_FACTORY(PetAwardCreditEventHandler)

}  // namespace GameLogic::PetBubbleSystem
