#pragma once
// The scrolling debug text panel as the scene build places it, until the debug panel lands.
#include "framework/bases/stand_in_views.h"

namespace Logging {

// Marks the parameter that takes the ads instance of the debug view.
struct AdsUIDebugView {};

}  // namespace Logging

namespace GameUI {

STAND_IN_SCREEN_VIEW(UIDebugView)

}  // namespace GameUI
