#pragma once
// Binds the pet room's free-move and cat cameras and their helpers.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "ui/cameras/free_move_camera.h"

namespace GameUI {

class FreeCameraModule : public GameFramework::SceneModule {
 public:
  FreeCameraModule();
  void Load() override;
  // The editor's values.
  void SetFreeMoveCameraSetting(const FreeMoveCameraSetting& setting) { FreeMoveCameraSetting_ = setting; }
  void SetFreeMoveCamera(Engine::ObjectTemplate freeMoveCamera) {
    freeMoveCamera_ = std::move(freeMoveCamera);
  }
  void SetPetCamera(Engine::ObjectTemplate petCamera) { petCamera_ = std::move(petCamera); }

 private:
  FreeMoveCameraSetting FreeMoveCameraSetting_;
  Engine::ObjectTemplate freeMoveCamera_;
  Engine::ObjectTemplate petCamera_;
};

}  // namespace GameUI
