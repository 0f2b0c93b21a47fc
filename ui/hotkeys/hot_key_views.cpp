#include "ui/hotkeys/hot_key_views.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW_TEMPLATE(HotKeyButtonView)
STAND_IN_SCREEN_VIEW_TEMPLATE(HotKeyUIView)

}  // namespace GameUI
