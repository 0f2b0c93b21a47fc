#pragma once
// The main scene's shop stand-ins: the gacha's tables, draw and room, the slot game's items and item
// effects, the store's views and dialogs and the store's picture lists.
#include "framework/kernel/scene_module.h"

namespace GameLogic::IAPSystem {

class ShopStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::IAPSystem
