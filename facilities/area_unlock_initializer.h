#pragma once
// Unlocks the first areas of the room at login.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::FacilitySystem {

class AreUnLockMovingBoundarySetter;
class UnLockAreaCameraSetter;
class UnlockAreaContent;

class IAreaUnLockInitializer {
 public:
  virtual ~IAreaUnLockInitializer() = default;
  // Opens the first `unlockProgress` areas of the room.
  virtual void InitArea(int unlockProgress) = 0;
};

// Each step unlocks the next area and widens the room-wide move boundary over the unlocked ones. A progress
// beyond the room's areas opens them all and is logged at Warn.
class AreaUnLockInitializer : public IAreaUnLockInitializer {
 public:
  using Inject = Engine::DI::Deps<UnlockAreaContent, UnLockAreaCameraSetter, AreUnLockMovingBoundarySetter>;
  AreaUnLockInitializer(std::shared_ptr<UnlockAreaContent> unlockAreaContent,
                        std::shared_ptr<UnLockAreaCameraSetter> unLockAreaCameraSetter,
                        std::shared_ptr<AreUnLockMovingBoundarySetter> movingBoundarySetter);
  void InitArea(int unlockProgress) override;

 private:
  std::shared_ptr<UnlockAreaContent> unlockAreaContent_;
  std::shared_ptr<UnLockAreaCameraSetter> unLockAreaCameraSetter_;
  std::shared_ptr<AreUnLockMovingBoundarySetter> movingBoundarySetter_;
};
ENGINE_DI_FACTORY_DECL(AreaUnLockInitializer)

// The login scene holds no room: its area step has nothing to open.
class NoRoomAreaUnLockInitializer : public IAreaUnLockInitializer {
 public:
  using Inject = Engine::DI::Deps<>;
  void InitArea(int unlockProgress) override;
};
ENGINE_DI_FACTORY_DECL(NoRoomAreaUnLockInitializer)

}  // namespace GameLogic::FacilitySystem
