#include "facilities/facility/facility_unlock_handler.h"

#include <fmt/format.h>

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

void FacilityUnlockHandler::UnlockAreaAmount(int areaAmount) {
  Record_(fmt::format("UnlockAreaAmount({})", areaAmount));
  unlockAreaAmount_ = areaAmount;
}

ENGINE_DI_FACTORY(FacilityUnlockHandler)

}  // namespace GameLogic::FacilitySystem
