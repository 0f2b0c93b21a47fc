#pragma once
// The room's areas and their unlocking: the area list, the unlocked areas and what follows from them; and
// the areas' move boundaries with the obstacles that close locked areas.
#include <vector>

#include "engine/core/object_template.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/areas/unlock_area_content.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::FacilitySystem {

class AreaUnLockModule : public GameFramework::SceneModule {
 public:
  AreaUnLockModule() : parkAnimatorPlayer_(ParkAnimatorPlayerTemplate()), areas_(ShippedRoomAreas()) {}
  void SetAreas(std::vector<AreaSize> areas) { areas_ = std::move(areas); }
  void SetUnLockAreaSetting(UnLockAreaSetting setting) { unLockAreaSetting_ = setting; }
  void Load() override;

 private:
  Engine::ObjectTemplate parkAnimatorPlayer_;
  UnLockAreaSetting unLockAreaSetting_;
  std::vector<AreaSize> areas_;
};

class MoveBoundaryModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::FacilitySystem
