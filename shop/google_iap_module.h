#pragma once
// Binds the money purchases: the store wrapper, its presenter, the product table, the buy entry, the
// pending-purchase replay, the purchase procedure, the diamond offer and the two purchase tips.
#include "framework/kernel/scene_module.h"

namespace GameLogic::IAPSystem {

class GoogleIAPModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::IAPSystem
