#include "ads/ads_ui_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

ENGINE_DI_FACTORY(AdsUIPresenter)

}  // namespace GameLogic::AdsSystem
