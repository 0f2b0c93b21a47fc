#pragma once
// The boost items: ItemModule binds the item model, its holders and the in-game item buttons;
// ItemCommandModule binds the player's choice of items to carry and the use flow.
#include "framework/kernel/scene_module.h"

namespace GameLogic::IAPSystem {

class ItemModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

class ItemCommandModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::IAPSystem
