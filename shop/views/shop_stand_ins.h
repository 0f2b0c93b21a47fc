#pragma once
// The store's views as the scene build uses them: the tab bar and the window's presenters, and stand-ins
// (bare views) for the rest.
#include "framework/bases/recording_services.h"
#include "framework/bases/stand_in_views.h"
#include "shop/navigation_menu_presenter.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "shop/views/navigation_menu_view.h"
#include "shop/views/purchase_tip_views.h"

namespace GameLogic::IAPSystem {

STAND_IN_SCREEN_VIEW_OF(IDrawApparelResultView, DrawApparelResultView)
STAND_IN_SCREEN_VIEW_OF(IDrawUnboxView, DrawUnboxView)

}  // namespace GameLogic::IAPSystem
