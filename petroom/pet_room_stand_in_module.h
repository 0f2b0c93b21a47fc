#pragma once
// The pet room's classes the main scene takes that no module of the room's binds here: the loading's steps
// and initializer, the cat views' container, the cats' double-tap detector, the level-up calculator, the
// room's canvas builders, the new-cat presenter and the room view stand-in.
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetRoomSystem {

class PetRoomStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PetRoomSystem
