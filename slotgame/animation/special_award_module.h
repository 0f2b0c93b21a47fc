#pragma once
// Binds the special awards' own pieces: the golden-coin animator and the once-more counter.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::LittlePirrinGame {

class FeedSpecialAwardModule : public GameFramework::SceneModule {
 public:
  FeedSpecialAwardModule();
  void Load() override;

 private:
  Engine::ObjectTemplate onceMoreAwardView_;
};

}  // namespace GameLogic::LittlePirrinGame
