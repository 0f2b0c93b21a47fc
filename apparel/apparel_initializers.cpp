/*
 * Defines the container factory that ApparelUIFacade is built through.
 */
#include "apparel/apparel_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(ApparelUIFacade)

}  // namespace GameLogic::ApparelSystem
