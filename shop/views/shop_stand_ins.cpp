/*
 * Invokes one template macro for each of two draw views.
 */
#include "shop/views/shop_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(DrawApparelResultView)
STAND_IN_SCREEN_VIEW_TEMPLATE(DrawUnboxView)

}  // namespace GameLogic::IAPSystem
