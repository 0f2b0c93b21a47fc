#pragma once
// The main scene's coin-yield services: the store's login fill and repair and the collect button.
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetSlotSystem {

class PetAwardCreditModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PetSlotSystem
