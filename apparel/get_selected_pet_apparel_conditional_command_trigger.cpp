#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"

#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(GetSelectedPetApparelConditionalCommandTrigger)

}  // namespace GameLogic::ApparelSystem
