#pragma once
// What follows from the unlocked areas: the room-wide move boundary over them, and the camera's part.
#include <memory>

#include "engine/container/deps.h"

namespace GameUI {
class FreeMoveCameraFacade;
}

namespace GameLogic::FacilitySystem {

class MoveBoundary;
class UnlockAreaContent;

// The camera's range follows the unlock steps' own limits, so this has nothing to do.
class UnLockAreaCameraSetter {
 public:
  using Inject = Engine::DI::Deps<UnlockAreaContent, GameUI::FreeMoveCameraFacade>;
  UnLockAreaCameraSetter(std::shared_ptr<UnlockAreaContent> unlockAreaContent,
                         std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade)
      : unlockAreaContent_(std::move(unlockAreaContent)),
        freeMoveCameraFacade_(std::move(freeMoveCameraFacade)) {}
  virtual ~UnLockAreaCameraSetter() = default;
  virtual void SetFreeMoveCameraBoundary() {}

 private:
  std::shared_ptr<UnlockAreaContent> unlockAreaContent_;
  std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade_;
};
ENGINE_DI_FACTORY_DECL(UnLockAreaCameraSetter)

// Puts the room-wide move boundary, where the room draws the cats' random places, over the unlocked areas.
class AreUnLockMovingBoundarySetter {
 public:
  using Inject = Engine::DI::Deps<MoveBoundary, UnlockAreaContent>;
  AreUnLockMovingBoundarySetter(std::shared_ptr<MoveBoundary> moveBoundary,
                                std::shared_ptr<UnlockAreaContent> unlockAreaContent)
      : moveBoundary_(std::move(moveBoundary)), unlockAreaContent_(std::move(unlockAreaContent)) {}
  virtual ~AreUnLockMovingBoundarySetter() = default;
  // At least one area is unlocked.
  virtual void SetMovingBoundary();

 private:
  std::shared_ptr<MoveBoundary> moveBoundary_;
  std::shared_ptr<UnlockAreaContent> unlockAreaContent_;
};
ENGINE_DI_FACTORY_DECL(AreUnLockMovingBoundarySetter)

}  // namespace GameLogic::FacilitySystem
