#pragma once
// Binds the shop window: its pages, tab bar, window presenter and set-up, the goods-content search and the
// confirm dialog.
#include "framework/kernel/scene_module.h"

namespace GameLogic::IAPSystem {

class ShopMenuModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::IAPSystem
