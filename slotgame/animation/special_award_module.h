#pragma once
// Binds the special awards' own pieces: the gold pop-up and animator, the train banner and show, and the
// once-more counter.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::LittlePirrinGame {

class FeedSpecialAwardModule : public GameFramework::SceneModule {
 public:
  FeedSpecialAwardModule();
  void Load() override;

 private:
  Engine::ObjectTemplate loveAwardView_;
  Engine::ObjectTemplate trainAwardView_;
  Engine::ObjectTemplate onceMoreAwardView_;
};

}  // namespace GameLogic::LittlePirrinGame
