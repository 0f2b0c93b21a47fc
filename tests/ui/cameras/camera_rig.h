#pragma once
// The pet room's cameras as the main scene wires them, over a runtime whose input the tests set frame by
// frame.
#include <memory>

#include "apparel/photos/finger_control_value.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "framework/kernel/scene_module.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/touch/select_pet_touch.h"
#include "ui/cameras/free_camera_module.h"
#include "ui/cameras/pet_room_camera.h"

namespace TestSupport {

class CameraStandInsModule : public GameFramework::SceneModule {
 public:
  void Load() override {
    kernel_->Bind<GameLogic::ApparelSystem::FingerControlValue>().ToSelf().InSingletonScope();
    kernel_->Bind<GameLogic::PetRoomSystem::SelectPetTouch>().ToSelf().InSingletonScope();
    ToTemplate(kernel_->Bind<GameLogic::PetRoomSystem::IntroVirtualCamera>(),
               GameLogic::PetRoomSystem::IntroVirtualCameraTemplate())
        .InSingletonScope();
    ToTemplate(kernel_->Bind<GameUI::PetRoomCamera>(), GameUI::PetRoomCameraTemplate()).InSingletonScope();
  }
};

struct CameraRig {
  explicit CameraRig(GameUI::FreeMoveCameraSetting setting = {}) {
    runtime.GetDevice().Configure({.screenWidth = 1000, .screenHeight = 2000});
    kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    Engine::GameObject& modules = runtime.CreateObject("Modules");
    auto* cameras = modules.AddComponent<GameUI::FreeCameraModule>();
    cameras->SetFreeMoveCameraSetting(setting);
    for (GameFramework::SceneModule* module : std::initializer_list<GameFramework::SceneModule*>{
             cameras, modules.AddComponent<CameraStandInsModule>()}) {
      module->SetKernel(Engine::DI::NonOwning(&kernel));
      module->Load();
    }
  }
  Engine::Input& Input() { return runtime.GetInput(); }

  Engine::Runtime runtime;
  Engine::DI::Kernel kernel;
};

}  // namespace TestSupport
