#include "bubbles/views/bubble_stand_in_views.h"

namespace GameLogic::PetBubbleSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(PetConversationBubbleUnitView)

}  // namespace GameLogic::PetBubbleSystem
