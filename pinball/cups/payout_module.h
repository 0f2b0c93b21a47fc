#pragma once
// The payout steering and every table it steers: the cup layouts, the golden-cup sizes and the award tables
// of the lucky game and its two treasures, one instance each for the scene.
#include "framework/kernel/scene_module.h"

namespace GameLogic::PinBall {

class PayoutModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PinBall
