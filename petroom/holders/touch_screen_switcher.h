#pragma once
// The gate of touch input on the room: touching cats, rolling the cat strip and moving the pet camera. A
// screen that closed touch keeps it closed against the checked close until touch is opened again.
#include <memory>

#include "engine/container/deps.h"

namespace GameUI {
class PetCamera;
}
namespace GameLogic::PetSlotSystem {
class RollingPetPresenter;
}

namespace GameLogic::PetRoomSystem {

class TouchRayCast;

class TouchScreenSwitcher {
 public:
  virtual ~TouchScreenSwitcher() = default;
  using Inject = Engine::DI::Deps<TouchRayCast, PetSlotSystem::RollingPetPresenter, GameUI::PetCamera>;
  TouchScreenSwitcher(std::shared_ptr<TouchRayCast> touchRayCast,
                      std::shared_ptr<PetSlotSystem::RollingPetPresenter> rollingPetPresenter,
                      std::shared_ptr<GameUI::PetCamera> petCamera)
      : touchRayCast_(std::move(touchRayCast)),
        rollingPetPresenter_(std::move(rollingPetPresenter)),
        petCamera_(std::move(petCamera)) {}
  virtual void OpenTouch();
  virtual void CloseTouch();
  // Closes touch unless a screen closed it already (then that screen's OpenTouch reopens it).
  void CloseTouchWithCheck();
  bool IsNormalUIOpenFunction() const { return isNormalUIOpenFunction_; }

 private:
  void Close_();

  std::shared_ptr<TouchRayCast> touchRayCast_;
  std::shared_ptr<PetSlotSystem::RollingPetPresenter> rollingPetPresenter_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  bool isNormalUIOpenFunction_ = false;
};
ENGINE_DI_FACTORY_DECL(TouchScreenSwitcher)

}  // namespace GameLogic::PetRoomSystem
