/*
 * Invokes STAND_IN_SCREEN_VIEW_TEMPLATE once for the room view and once for each of the four
 * machine panel views.
 */
#include "shop/views/gasha_pon_stand_in_views.h"

namespace GameLogic::IAPSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(GaShaPonRoomView)
STAND_IN_SCREEN_VIEW_TEMPLATE(DiamondDrawApparelPanelView)
STAND_IN_SCREEN_VIEW_TEMPLATE(DiamondDrawPetPanelView)
STAND_IN_SCREEN_VIEW_TEMPLATE(YarnDrawApparelPanelView)
STAND_IN_SCREEN_VIEW_TEMPLATE(YarnDrawPetPanelView)

}  // namespace GameLogic::IAPSystem
