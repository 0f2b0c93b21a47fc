#include "ui/debug/ui_debug_view.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW_TEMPLATE(UIDebugView)

}  // namespace GameUI
