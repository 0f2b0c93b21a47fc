#include "facilities/build_facility_setting_table.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(BuildFacilitySettingTable)

}  // namespace GameLogic::FacilitySystem
