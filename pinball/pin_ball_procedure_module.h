#pragma once
// The pin-ball game's procedures: its entry for others, the loop the main loop drives and the parts it runs.
#include "framework/kernel/scene_module.h"

namespace GameLogic::PinBall {

class PinBallProcedureModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PinBall
