#pragma once
// The facilities' editor settings by id. A stand-in: it holds the settings Add put in.
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace GameLogic::FacilitySystem {

struct BuildFacilitySetting {
  int facilityId = 0;
  std::string Name;  // localization key
  Engine::Sprite icon;
};

class BuildFacilitySettingTable {
 public:
  // The first with the id, else a blank setting.
  BuildFacilitySetting GetSetting(int facilityId) const {
    for (const auto& setting : settings_) {
      if (setting.facilityId == facilityId) return setting;
    }
    return {};
  }
  void Add(BuildFacilitySetting setting) { settings_.push_back(std::move(setting)); }
  // Every setting, in table order.
  const std::vector<BuildFacilitySetting>& Get() const { return settings_; }

 private:
  std::vector<BuildFacilitySetting> settings_;
};
ENGINE_DI_FACTORY_DECL(BuildFacilitySettingTable)

}  // namespace GameLogic::FacilitySystem
