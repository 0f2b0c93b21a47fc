/*
 * Defines the container factory that the header declares for the recorder.
 */
#include "ads/watch_ads_recorder.h"

#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

ENGINE_DI_FACTORY(WatchAdsRecorder)

}  // namespace GameLogic::AdsSystem
