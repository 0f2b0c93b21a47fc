#include "apparel/pet_apparel_info_temp_holder.h"

#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(PetApparelInfoTempHolder)

}  // namespace GameLogic::ApparelSystem
