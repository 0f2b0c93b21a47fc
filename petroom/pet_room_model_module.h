#pragma once
// Both scenes' room model (the login's cat data fills it, the main scene's room reads it).
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetRoomSystem {

class PetRoomModelModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PetRoomSystem
