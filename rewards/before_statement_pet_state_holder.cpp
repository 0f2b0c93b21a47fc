/*
 * Defines the container factory for the holder, whose methods are inline.
 */
#include "rewards/before_statement_pet_state_holder.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(BeforeStatementPetStateHolder)

}  // namespace GameLogic::RewardSystem
