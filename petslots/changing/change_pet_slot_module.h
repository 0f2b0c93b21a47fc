#pragma once
// Changing the cat in a slot: the request's holder and trigger, the sender, the setter and the join
// performance with its two views. The room's modules list most of these; they are the pet slots' classes, so
// the pet slots bind them.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetSlotSystem {

class ChangePetSlotModule : public GameFramework::SceneModule {
 public:
  ChangePetSlotModule();
  void Load() override;

 private:
  Engine::ObjectTemplate changePetSlotParentView_;
  Engine::ObjectTemplate changePetSlotEffectView_;
};

}  // namespace GameLogic::PetSlotSystem
