#pragma once
// The main scene's cat data: the player's cat list and its request step, the slot models, the cat lookups
// and the cats' editor data.
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetRoomSystem {

class PetSettingModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PetRoomSystem
