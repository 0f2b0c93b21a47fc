#pragma once
// The facilities' art by id: the name's localization key, the icon and the template built in an area.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/ui/sprite.h"

namespace GameFramework {
class LocalizationTextHandler;
}  // namespace GameFramework

namespace GameLogic::FacilitySystem {

struct BuildFacilitySetting {
  int index = 0;     // the facility id
  std::string Name;  // localization key
  Engine::Sprite icon;
  Engine::ObjectTemplate facilityObject;
};

class BuildFacilitySettingTable {
 public:
  BuildFacilitySettingTable() = default;
  explicit BuildFacilitySettingTable(std::vector<BuildFacilitySetting> facilityTemplates)
      : facilityTemplates_(std::move(facilityTemplates)) {}
  // Every row, in table order.
  const std::vector<BuildFacilitySetting>& Get() const { return facilityTemplates_; }
  // The first row of the id, else an empty row (index 0, no key, icon or template).
  BuildFacilitySetting GetSetting(int facilityId) const;
  // The localized name; "" for an id the table lacks.
  std::string GetName(int facilityId) const;
  // No sprite for an id the table lacks.
  Engine::Sprite GetSprite(int facilityId) const;
  void Add(BuildFacilitySetting setting) { facilityTemplates_.push_back(std::move(setting)); }

  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&BuildFacilitySettingTable::localizationTextHandler_>>;

 private:
  const BuildFacilitySetting* GetSettingElement_(int facilityId) const;

  std::vector<BuildFacilitySetting> facilityTemplates_;
};
ENGINE_DI_FACTORY_DECL(BuildFacilitySettingTable)

// The game's art table: one row per facility of the shipped tables.
std::vector<BuildFacilitySetting> ShippedFacilityArt();

}  // namespace GameLogic::FacilitySystem
