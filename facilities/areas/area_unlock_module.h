#pragma once
// The room's areas and their unlocking: the area list, the unlocked areas and what follows from them.
#include <vector>

#include "facilities/areas/unlock_area_content.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::FacilitySystem {

class AreaUnLockModule : public GameFramework::SceneModule {
 public:
  AreaUnLockModule() : areas_(ShippedRoomAreas()) {}
  void SetAreas(std::vector<AreaSize> areas) { areas_ = std::move(areas); }
  void Load() override;

 private:
  std::vector<AreaSize> areas_;
};

}  // namespace GameLogic::FacilitySystem
