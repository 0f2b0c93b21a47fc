#pragma once
// The item questions' views as the scene build places them, until they land: bare views, and the buy
// question doing nothing.
#include "framework/bases/stand_in_views.h"
#include "ui/tips/item_tip_presenters.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW(ItemExplanationTipView)
STAND_IN_SCREEN_VIEW(SpecifyTipView)
STAND_IN_SCREEN_VIEW(PurchaseSpecifyTipView)

}  // namespace GameUI
