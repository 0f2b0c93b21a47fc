/*
 * Puts one unlocked placeholder row per area into the facility table, so that an area without a
 * facility still has a setting.
 */
#include "facilities/facility/facility_settings.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

void FacilitySettingTable::SetAreaAmount(int areaAmount) {
  for (int area = 0; area < areaAmount; ++area) Add(CreateEmptyFacility(area));
}

FacilitySetting FacilitySettingTable::CreateEmptyFacility(int area) {
  FacilitySetting setting;
  setting.areaId = area;
  // Area 0 gives -1 and area 3 gives -4, so no placeholder takes the id 0.
  setting.id = -(area + 1);
  setting.facilityTemplateName = "AreaMark_" + std::to_string(area);
  setting.locked_ = false;
  return setting;
}

ENGINE_DI_FACTORY(FacilitySettingTable)
ENGINE_DI_FACTORY(FacilityAmountSetting)

}  // namespace GameLogic::FacilitySystem
