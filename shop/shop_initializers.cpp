#include "shop/shop_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(PlayerItemCountInitializer)

}  // namespace GameLogic::IAPSystem
