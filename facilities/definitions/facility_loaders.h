#pragma once
// The facility and background-object table loaders, stand-ins.
#include "engine/container/deps.h"
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::FacilitySystem {

class FacilitySettingLoader : public GameFramework::StandInTableLoader {
 public:
  using StandInTableLoader::StandInTableLoader;
  // The real one sets the facility table's area amount to 5.
  void SetEmptyFacility() { RecordCall_("FacilitySettingLoader::SetEmptyFacility"); }
  void Load(const std::string& path) { Read_("FacilitySettingLoader::Load", path); }
};
ENGINE_DI_FACTORY_DECL(FacilitySettingLoader)

CATGAME_STAND_IN_LOADER(GainBackgroundObjectLoader)

}  // namespace GameLogic::FacilitySystem
