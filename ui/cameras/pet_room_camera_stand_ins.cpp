/*
 * Invokes one macro for FreeMoveCamera, whose expansion is all it adds.
 */
#include "ui/cameras/pet_room_camera_stand_ins.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW_TEMPLATE(FreeMoveCamera)

}  // namespace GameUI
