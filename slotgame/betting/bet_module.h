#pragma once
// The bets' scene module: the bet numbers, the stake and the bet ratio with their views.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "slotgame/betting/bet_models.h"

namespace GameLogic::LittlePirrinGame {

class BetModule : public GameFramework::SceneModule {
 public:
  BetModule();
  void Load() override;

  // What the scene sets on the module.
  void SetBetSetting(const BetSetting& setting) { betSetting_ = setting; }

 private:
  BetSetting betSetting_;
  Engine::ObjectTemplate betNumbers_;
  Engine::ObjectTemplate currentBetView_;
  Engine::ObjectTemplate betRatioView_;
  Engine::ObjectTemplate pleaseBetView_;
  Engine::ObjectTemplate betButtonView_;
  Engine::ObjectTemplate creditNotEnoughView_;
};

}  // namespace GameLogic::LittlePirrinGame
