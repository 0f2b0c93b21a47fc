#pragma once
// The pet slots' classes the main scene takes that no module of theirs binds here: the loading's pin-ball
// record and slot unlocking, the result statement with its view, count-up and server chain, a slot change's
// requests, the selection's controls and timer, the slot change's effect and setters, and the slot change's
// views the room's builders place.
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetSlotSystem {

class PetSlotStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PetSlotSystem
