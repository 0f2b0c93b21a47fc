#pragma once
// The exchange question that no feature asks yet, as the scene build places it. Stand-in: a bare view.
#include <functional>
#include <string>

#include "framework/bases/stand_in_views.h"
#include "ui/tips/item_tip_presenters.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW(SpecifyTipView)

}  // namespace GameUI
