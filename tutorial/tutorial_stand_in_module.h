#pragma once
// The main scene's tutorial stand-ins: the progress checks and record, the pin-ball tutorial's values, the
// tutorial features the pet room sets up, the tutorial's views and its analytics family.
#include "framework/kernel/scene_module.h"

namespace GameLogic::TutorialSystem {

class TutorialStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::TutorialSystem
