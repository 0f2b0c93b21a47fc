#include "apparel/views/apparel_room_stand_in_views.h"

namespace GameLogic::ApparelSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(ApparelPetCamera)
STAND_IN_SCREEN_VIEW_TEMPLATE(ApparelRoomPetView)
STAND_IN_SCREEN_VIEW_TEMPLATE(OutfitPetView)

}  // namespace GameLogic::ApparelSystem
