/*
 * Finds the first six-hour mark that lies strictly after a given time.
 */
#include "rewards/hour_divider.h"

#include <chrono>

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

GameFramework::DateTime HourDivider::DivideSixHour(GameFramework::DateTime currentTime) const {
  using namespace std::chrono;
  const auto midnight = floor<days>(currentTime);
  const auto hour = duration_cast<hours>(currentTime - midnight).count();
  // At 18:00 the sum is 18 / 6 + 1 = 4, so 24 hours, which is the next midnight.
  return midnight + hours((hour / 6 + 1) * 6);
}

ENGINE_DI_FACTORY(HourDivider)

}  // namespace GameLogic::RewardSystem
