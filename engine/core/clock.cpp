/*
 * Reads wall time and zone offset from the system at each call.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace Engine {

std::chrono::system_clock::time_point SystemClock::Now() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemClock::UtcOffset() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC: UTC+2 gives 7200.
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace Engine
