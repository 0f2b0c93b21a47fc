#include "shop/iap_system_procedure.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(IAPSystemProcedure)

}  // namespace GameLogic::IAPSystem
