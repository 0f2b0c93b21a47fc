#include "apparel/apparel_bag.h"

#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(PetApparelBagProtocolHolder)
ENGINE_DI_FACTORY(UpdatePetApparelBagQueueCommand)

}  // namespace GameLogic::ApparelSystem
