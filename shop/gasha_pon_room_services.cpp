#include "shop/gasha_pon_room_services.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(GaShaPonSetter)
ENGINE_DI_FACTORY(GaShaPonFacade)

}  // namespace GameLogic::IAPSystem
