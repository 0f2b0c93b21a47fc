#pragma once
// The select-game panel's scene module: the panel, both games' ratio lists and their chosen ratios.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "petslots/gateway/game_score_ratio_model.h"

namespace GameLogic::PetSlotSystem {

class SelectGameModule : public GameFramework::SceneModule {
 public:
  SelectGameModule();
  void Load() override;

 private:
  Engine::ObjectTemplate selectGameView_;
  EnterLittlePirrinGameSettings enterLittlePirrinGameSettings_;
  EnterPingBallGameSettings enterPingBallGameSettings_;
};

}  // namespace GameLogic::PetSlotSystem
