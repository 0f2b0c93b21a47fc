#include "petroom/views/room_stand_in_views.h"

namespace GameLogic::PetRoomSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(PetRoomView)
STAND_IN_SCREEN_VIEW_TEMPLATE(PetRoomLevelUiView)
STAND_IN_SCREEN_VIEW_TEMPLATE(InvisibleTouchView)
STAND_IN_SCREEN_VIEW_TEMPLATE(PetViewRootTable)

}  // namespace GameLogic::PetRoomSystem
