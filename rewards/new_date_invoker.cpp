#include "rewards/new_date_invoker.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(NewDateInvoker)

}  // namespace GameLogic::RewardSystem
