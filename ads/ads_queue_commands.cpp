#include "ads/ads_queue_commands.h"

#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

ENGINE_DI_FACTORY(GetAdSettingQueueCommand)

}  // namespace GameLogic::AdsSystem
