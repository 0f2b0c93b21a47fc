#pragma once
// The activity menu's exit into free camera mode, with and without the touch blocker.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework::Timer {
class EventInvoker;
}  // namespace GameFramework::Timer

namespace GameUI {
class CameraSwitcher;
class IPetRoomBlock;
}  // namespace GameUI
namespace GameLogic::PetSlotSystem {
class PetSlotButtonPresenter;
class SelectPetPresenter;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::PetRoomSystem {

class ActivityButtonPresenter;

class ActivityButtonFacade {
 public:
  virtual ~ActivityButtonFacade() = default;
  using Inject = Engine::DI::Deps<ActivityButtonPresenter, PetSlotSystem::PetSlotButtonPresenter,
                                  PetSlotSystem::SelectPetPresenter, GameUI::CameraSwitcher,
                                  GameFramework::Timer::EventInvoker, GameUI::IPetRoomBlock>;
  ActivityButtonFacade(std::shared_ptr<ActivityButtonPresenter> activityButtonPresenter,
                       std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter,
                       std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
                       std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
                       std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                       std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock);
  // The presenter's set-up, then the exit button goes into free camera mode behind the blocker.
  void SetUp();
  // Free camera mode without the blocker and its timer.
  virtual void OpenFreeMoveCameraMode();
  // Advances the blocker's timer.
  void OnUpdate(float deltaTime);

 private:
  // The blocker stays up for exactly the menu's closing clip.
  void OnClickExitActivityMenu_();
  void HideBlocker_();
  void LeaveMenu_();

  std::shared_ptr<ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  Engine::Subscription exitAction_;
};
ENGINE_DI_FACTORY_DECL(ActivityButtonFacade)

}  // namespace GameLogic::PetRoomSystem
