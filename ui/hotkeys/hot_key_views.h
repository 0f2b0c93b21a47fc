#pragma once
// The developer hot-key button and panel as the scene build places them, until the hot keys land.
#include "framework/bases/stand_in_views.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW_OF(IHotKeyButtonView, HotKeyButtonView)
STAND_IN_SCREEN_VIEW(HotKeyUIView)

}  // namespace GameUI
