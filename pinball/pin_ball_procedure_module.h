#pragma once
// The pin-ball game's module: its entry for others and the loop the main loop drives.
#include "framework/kernel/scene_module.h"

namespace GameLogic::PinBall {

class PinBallProcedureModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PinBall
