#include "apparel/customize/pet_customize_apparel_updater.h"

#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(PetCustomizeApparelUpdater)

}  // namespace GameLogic::ApparelSystem
