#pragma once
// The room's level: model, presenter, level bar, room info and its steps, the intimacy chain after a game
// and what follows a room level-up performance; the room's touch gate, screen layer and small holders.
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetRoomSystem {

class PetRoomLevelModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PetRoomSystem
