#include "ads/ads_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

ENGINE_DI_FACTORY(AdsUIInitializer)
ENGINE_DI_FACTORY(AdsUIButtonTimer)
ENGINE_DI_FACTORY(AdsPlatformSwitcher)

}  // namespace GameLogic::AdsSystem
