#pragma once
// The main scene's award granting: the award codes, the award card and the grant services.
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetRoomSystem {

class CommonAwardModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PetRoomSystem
