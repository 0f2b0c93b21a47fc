#include "ads/definitions/ads_prize_wheel_loader.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::AdsSystem {

ENGINE_DI_FACTORY(AdsPrizeWheelLoader)

}  // namespace GameLogic::AdsSystem
