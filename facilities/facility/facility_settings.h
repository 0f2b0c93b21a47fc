#pragma once
// The facility definition table ("/Facility/FacilitySetting.csv" after one placeholder per area) and the
// number of facility areas of the room.
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::FacilitySystem {

// One row of the facility definition table.
struct FacilitySetting {
  int id = -1;
  int areaId = 0;
  int petRoomId = 0;
  std::string facilityName;
  int openLevel = 0;
  int openType = 0;
  int openAmount = 0;
  std::string facilityTemplateName;
  int spriteId = 0;
  bool locked_ = true;
};

class FacilitySettingTable {
 public:
  // Appends one placeholder row per area 0 .. areaAmount - 1.
  void SetAreaAmount(int areaAmount);
  void Add(FacilitySetting setting) { facilities_.push_back(std::move(setting)); }
  const std::vector<FacilitySetting>& GetFacilities() const { return facilities_; }
  // The placeholder of area n: id -(n + 1), template "AreaMark_n", unlocked.
  static FacilitySetting CreateEmptyFacility(int area);

 private:
  std::vector<FacilitySetting> facilities_;
};
ENGINE_DI_FACTORY_DECL(FacilitySettingTable)

// The number of facility areas of the room.
struct FacilityAmountSetting {
  int facilityAmount = 10;
};
ENGINE_DI_FACTORY_DECL(FacilityAmountSetting)

}  // namespace GameLogic::FacilitySystem
