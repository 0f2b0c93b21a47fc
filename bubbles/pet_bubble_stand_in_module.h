#pragma once
// The main scene's pet-bubble stand-ins: the award credit's event handler, the bubbles' presenter and setter
// the pet room takes, and the bubble, conversation and touching-game views the scene build places.
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetBubbleSystem {

class PetBubbleStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PetBubbleSystem
