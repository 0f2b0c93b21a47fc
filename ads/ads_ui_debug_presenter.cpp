/*
 * Defines the container factory for the presenter, whose methods are inline.
 */
#include "ads/ads_ui_debug_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

ENGINE_DI_FACTORY(AdsUIDebugPresenter)

}  // namespace GameLogic::AdsSystem
