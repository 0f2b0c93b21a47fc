#pragma once
// The adventure menu's scene module: the menu's setter, the pet card and its manual, the slot game's item
// controls and the room switch.
#include "framework/kernel/scene_module.h"

namespace GameLogic::LittlePirrinGame {

class AdventureMenuModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
