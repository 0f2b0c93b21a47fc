#include "ads/ads_system_procedure.h"

#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

ENGINE_DI_FACTORY(AdsSystemProcedure)

}  // namespace GameLogic::AdsSystem
