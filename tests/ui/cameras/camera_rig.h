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
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/free_camera_module.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/cameras/pet_camera.h"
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

// The room's cameras' bindings, loaded into a container whose runtime the caller binds.
inline void LoadRoomCameras(Engine::Runtime& runtime, Engine::DI::Kernel& kernel,
                            GameUI::FreeMoveCameraSetting setting = {}) {
  Engine::GameObject& modules = runtime.CreateObject("CameraModules");
  auto* cameras = modules.AddComponent<GameUI::FreeCameraModule>();
  cameras->SetFreeMoveCameraSetting(setting);
  for (GameFramework::SceneModule* module : std::initializer_list<GameFramework::SceneModule*>{
           cameras, modules.AddComponent<CameraStandInsModule>()}) {
    module->SetKernel(Engine::DI::NonOwning(&kernel));
    module->Load();
  }
}

struct CameraRig {
  explicit CameraRig(GameUI::FreeMoveCameraSetting setting = {}) {
    runtime.GetDevice().Configure({.screenWidth = 1000, .screenHeight = 2000});
    kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    LoadRoomCameras(runtime, kernel, setting);
  }
  Engine::Input& Input() { return runtime.GetInput(); }

  Engine::Runtime runtime;
  Engine::DI::Kernel kernel;
};

// The rig's switcher with its cameras set up and the cat camera shown, as the room leaves them.
inline std::shared_ptr<GameUI::CameraSwitcher> ReadyCameraSwitcher(CameraRig& rig) {
  rig.kernel.Get<GameUI::FreeMoveCameraFacade>()->SetUp();
  auto petCamera = rig.kernel.Get<GameUI::PetCamera>();
  petCamera->SetUp();
  petCamera->Show();
  rig.kernel.Get<GameUI::PetRoomCamera>()->SetUp();
  return rig.kernel.Get<GameUI::CameraSwitcher>();
}

// Whether the cat camera is shown: the switcher hides it for every other camera.
inline bool PetCameraShown(CameraRig& rig) { return rig.kernel.Get<GameUI::PetCamera>()->IsActive(); }

}  // namespace TestSupport
