#pragma once
// The background objects' bindings: the bag and its panel, the art, the slots, the factory and the store.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::FacilitySystem {

class BackgroundModule : public GameFramework::SceneModule {
 public:
  BackgroundModule();
  void Load() override;

 private:
  Engine::ObjectTemplate backgroundBagView_;
  Engine::ObjectTemplate buildBackgroundTableView_;
  Engine::ObjectTemplate backgroundStoreView_;
};

}  // namespace GameLogic::FacilitySystem
