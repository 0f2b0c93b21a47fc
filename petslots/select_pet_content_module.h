#pragma once
// Both scenes' selected cat: one instance behind both names (the room model reads it in both scenes).
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetSlotSystem {

class SelectPetContentModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PetSlotSystem
