#pragma once
// Binds the gacha: the room, its machines and panels, the draw flow from the charge to the animation, and
// the two screens after a draw.
#include "framework/kernel/scene_module.h"

namespace GameLogic::IAPSystem {

class GaShaPonModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::IAPSystem
