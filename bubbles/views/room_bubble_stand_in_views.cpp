#include "bubbles/views/room_bubble_stand_in_views.h"

namespace GameLogic::PetBubbleSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(TeasingGameBarView)

}  // namespace GameLogic::PetBubbleSystem
