#pragma once
// The store's views and services as the scene build uses them. Stand-ins: bare views, and services that
// record their calls.
#include "framework/bases/recording_services.h"
#include "framework/bases/stand_in_views.h"

namespace GameLogic::IAPSystem {

// Selects the store menu's view.
struct StoreMenuViewTag {};

STAND_IN_SCREEN_VIEW(NavigationMenuView)
STAND_IN_SCREEN_VIEW(CompositeStoreContentView)
STAND_IN_SCREEN_VIEW_OF(IConfirmPurchaseDialogView, ConfirmPurchaseDialogView)
STAND_IN_SCREEN_VIEW_OF(IDrawApparelResultView, DrawApparelResultView)
STAND_IN_SCREEN_VIEW_OF(IDrawUnboxView, DrawUnboxView)
STAND_IN_SCREEN_VIEW(PurchaseItemTipView)
STAND_IN_SCREEN_VIEW(PurchaseCheckTipView)

STAND_IN_RECORDING_SERVICE(StoreMenuContentPresenter, GameFramework::RecordingLoopService)
STAND_IN_RECORDING_SERVICE(StoreContentSetter, GameFramework::RecordingLoopService)

}  // namespace GameLogic::IAPSystem
