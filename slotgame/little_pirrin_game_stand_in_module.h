#pragma once
// The slot game's classes the main scene takes that no module of its own binds here: the feed room's
// magnification and item effect views, the love award's presenter, the candy effect, the items' presenters,
// the train award's tally and the slot game's analytics family.
#include "framework/kernel/scene_module.h"

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
