#include "ads/views/ads_stand_in_views.h"

namespace GameLogic::AdsSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(AdsUiView)
STAND_IN_SCREEN_VIEW_TEMPLATE(AdsPrizeWheelView)

}  // namespace GameLogic::AdsSystem
