#pragma once
// The store's views as the scene build uses them: the tab bar, the window's presenters and the gacha's
// result screens.
#include "framework/bases/recording_services.h"
#include "shop/navigation_menu_presenter.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "shop/views/draw_result_views.h"
#include "shop/views/navigation_menu_view.h"
#include "shop/views/purchase_tip_views.h"
