/*
 * Looks up a facility's art by id and builds the rows for the six shipped facilities. The three
 * public lookups go through one linear search and turn a miss into an empty value, so an unknown
 * id is not an error.
 */
#include "facilities/build_facility_setting_table.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "facilities/facility/facility_plays.h"
#include "facilities/views/facility_template_view.h"
#include "framework/exceptions.h"
#include "framework/localization/localization_text_handler.h"

namespace GameLogic::FacilitySystem {

// The first match wins and Add doesn't check for duplicates, so a later row with the same id shows
// up only in Get. The pointer goes into the vector and an Add may invalidate it, so callers copy
// what they need before returning.
const BuildFacilitySetting* BuildFacilitySettingTable::GetSettingElement_(int facilityId) const {
  for (const auto& setting : facilityTemplates_) {
    if (setting.index == facilityId) return &setting;
  }
  return nullptr;
}

BuildFacilitySetting BuildFacilitySettingTable::GetSetting(int facilityId) const {
  const BuildFacilitySetting* setting = GetSettingElement_(facilityId);
  return setting ? *setting : BuildFacilitySetting{};
}

std::string BuildFacilitySettingTable::GetName(int facilityId) const {
  const BuildFacilitySetting* setting = GetSettingElement_(facilityId);
  // An unknown id returns before the handler check, so only a known id needs the handler.
  if (!setting) return "";
  if (!localizationTextHandler_) {
    throw GameFramework::NullReferenceException("BuildFacilitySettingTable has no localization text handler");
  }
  return localizationTextHandler_->GetTextByKey(setting->Name);
}

Engine::Sprite BuildFacilitySettingTable::GetSprite(int facilityId) const {
  const BuildFacilitySetting* setting = GetSettingElement_(facilityId);
  return setting ? setting->icon : Engine::Sprite{};
}

std::vector<BuildFacilitySetting> ShippedFacilityArt() {
  struct Art {
    int id;
    const char* name;
  };
  // The ids and template names of "/Facility/FacilitySetting.csv".
  static constexpr Art kArt[] = {{1, "CatTower"},     {2, "ScratchingPost"}, {3, "CatBed"},
                                 {4, "CardboardBox"}, {5, "CatTunnel"},      {6, "WindowPerch"}};
  std::vector<BuildFacilitySetting> rows;
  for (const Art& art : kArt) {
    const std::string name = art.name;
    // Id 4 gives key "FacilityName_4", sprite "CardboardBoxIcon" and template
    // "CardboardBoxFacility".
    rows.push_back({art.id, "FacilityName_" + std::to_string(art.id), Engine::Sprite(name + "Icon"),
                    FacilityTemplateViewTemplate(name + "Facility", ShippedFacilityPlay(art.id))});
  }
  return rows;
}

ENGINE_DI_FACTORY(BuildFacilitySettingTable)

}  // namespace GameLogic::FacilitySystem
