/*
 * Replays the room's unlock progress one area at a time, refreshing the camera and movement limits
 * after each unlock; a scene without a room gets a variant that just logs a warning.
 */
#include "facilities/area_unlock_initializer.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "facilities/areas/area_unlock_setters.h"
#include "facilities/areas/unlock_area_content.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::FacilitySystem {

AreaUnLockInitializer::AreaUnLockInitializer(
    std::shared_ptr<UnlockAreaContent> unlockAreaContent,
    std::shared_ptr<UnLockAreaCameraSetter> unLockAreaCameraSetter,
    std::shared_ptr<AreUnLockMovingBoundarySetter> movingBoundarySetter)
    : unlockAreaContent_(std::move(unlockAreaContent)),
      unLockAreaCameraSetter_(std::move(unLockAreaCameraSetter)),
      movingBoundarySetter_(std::move(movingBoundarySetter)) {}

void AreaUnLockInitializer::InitArea(int unlockProgress) {
  // The argument counts further unlocks and is not a target: a second call with 2 asks for two
  // more areas. Zero or a negative value does nothing.
  for (int step = 0; step < unlockProgress; ++step) {
    if (!unlockAreaContent_->CanUnLockNextArea()) {
      Logging::GameLogger::Log(Logging::LogLevelEnum::Warn,
                               fmt::format("The server lists {} room areas; the room has {}.", unlockProgress,
                                           unlockAreaContent_->GetTotal()));
      // With progress 5 and three areas left to unlock, the fourth pass logs once and ends here;
      // the three stay open.
      return;
    }
    unlockAreaContent_->UnLockNext();
    // Both limits are refreshed after UnLockNext, so they follow the area just opened.
    unLockAreaCameraSetter_->SetFreeMoveCameraBoundary();
    movingBoundarySetter_->SetMovingBoundary();
  }
}

void NoRoomAreaUnLockInitializer::InitArea(int unlockProgress) {
  Logging::GameLogger::Log(Logging::LogLevelEnum::Warn,
                           fmt::format("No room to open {} areas in this scene.", unlockProgress));
}

ENGINE_DI_FACTORY(AreaUnLockInitializer)
ENGINE_DI_FACTORY(NoRoomAreaUnLockInitializer)

}  // namespace GameLogic::FacilitySystem
