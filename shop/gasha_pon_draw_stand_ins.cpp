/*
 * Defines the container's factory for PurchaseDrawApparelProtocolSender.
 */
#include "shop/gasha_pon_draw_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(PurchaseDrawApparelProtocolSender)

}  // namespace GameLogic::IAPSystem
