#pragma once
// The game credit's scene module: the counter, its facade and setter, the buy button and their views.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameCreditModule : public GameFramework::SceneModule {
 public:
  LittlePirrinGameCreditModule();
  void Load() override;

 private:
  Engine::ObjectTemplate littlePirrinGameCreditView_;
  Engine::ObjectTemplate littlePirrinGameBuyCreditButtonView_;
};

}  // namespace GameLogic::LittlePirrinGame
