#pragma once
// The pet room's feature modules: the room itself, its screen and its two camera rigs.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetRoomSystem {

class PetRoomModule : public GameFramework::SceneModule {
 public:
  PetRoomModule();
  void Load() override;

 private:
  Engine::ObjectTemplate petRoomRoot_;
  Engine::ObjectTemplate petRoomView_;
};

class PetRoomUIModule : public GameFramework::SceneModule {
 public:
  PetRoomUIModule();
  void Load() override;

 private:
  Engine::ObjectTemplate petRoomMenuUIView_;
  Engine::ObjectTemplate petRoomFunctionUIView_;
};

// Despite its name, it binds the room's two camera rigs.
class HotKeyModule : public GameFramework::SceneModule {
 public:
  HotKeyModule();
  void Load() override;

 private:
  Engine::ObjectTemplate roundaboutCamera_;
  Engine::ObjectTemplate introVirtualCamera_;
};

}  // namespace GameLogic::PetRoomSystem
