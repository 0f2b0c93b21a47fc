#pragma once
// Developer scene root of the cat camera: shows the camera from its own container; M stops its rotation
// and aligns it for panning, R lets it rotate again, Escape makes the tester the camera's target.
#include <memory>

#include "framework/kernel/composition_root_base.h"

namespace GameUI {
class PetCamera;
}

namespace GameLogic::PetRoomSystem {

class TakePhotoTester : public GameFramework::CompositionRootBase {
 public:
  const std::shared_ptr<GameUI::PetCamera>& GetPetCamera() const { return petCamera_; }

 protected:
  void BeforeModuleLoad_() override {}
  void OnModuleLoaded_() override;
  void Update() override;

 private:
  std::shared_ptr<GameUI::PetCamera> petCamera_;
};

}  // namespace GameLogic::PetRoomSystem
