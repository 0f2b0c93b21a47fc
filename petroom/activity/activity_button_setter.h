#pragma once
// Sets the activity menu up for the room and ticks it.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetSlotSystem {
class SelectGameFacade;
}

namespace GameLogic::PetRoomSystem {

class ActivityButtonFacade;
class ActivityButtonPresenter;

class ActivityButtonSetter {
 public:
  using Inject =
      Engine::DI::Deps<ActivityButtonFacade, ActivityButtonPresenter, PetSlotSystem::SelectGameFacade>;
  ActivityButtonSetter(std::shared_ptr<ActivityButtonFacade> activityButtonFacade,
                       std::shared_ptr<ActivityButtonPresenter> activityButtonPresenter,
                       std::shared_ptr<PetSlotSystem::SelectGameFacade> selectGameFacade);
  // The facade's set-up, then the select-game button opens the select-game panel.
  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<ActivityButtonFacade> activityButtonFacade_;
  std::shared_ptr<ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<PetSlotSystem::SelectGameFacade> selectGameFacade_;
  Engine::Subscription selectGame_;
};
ENGINE_DI_FACTORY_DECL(ActivityButtonSetter)

}  // namespace GameLogic::PetRoomSystem
