#include "petroom/views/room_stand_in_views.h"

namespace GameLogic::PetRoomSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(PetRoomView)

}  // namespace GameLogic::PetRoomSystem
