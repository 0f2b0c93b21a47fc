#include "facilities/definitions/facility_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(GainBackgroundObjectLoader)

ENGINE_DI_FACTORY(FacilitySettingLoader)

}  // namespace GameLogic::FacilitySystem
