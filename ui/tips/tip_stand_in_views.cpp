#include "ui/tips/tip_stand_in_views.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW_TEMPLATE(ItemExplanationTipView)
STAND_IN_SCREEN_VIEW_TEMPLATE(SpecifyTipView)

}  // namespace GameUI
