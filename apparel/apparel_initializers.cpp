#include "apparel/apparel_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(OpenSelectPetNewApparelHintHandler)
ENGINE_DI_FACTORY(PetApparelInitializer)
ENGINE_DI_FACTORY(NewApparelHintRegulator)
ENGINE_DI_FACTORY(NewApparelHintStatusHandler)
ENGINE_DI_FACTORY(ApparelUIFacade)

}  // namespace GameLogic::ApparelSystem
