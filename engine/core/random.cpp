/*
 * Draws uniform integers and floats from one seeded engine, so results depend on the seed and the
 * order of calls.
 */
#include "engine/core/random.h"

namespace Engine {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<std::int64_t> dist(min, static_cast<std::int64_t>(max) - 1);
  return static_cast<int>(dist(engine_));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // 24 random bits over [0, 2^24] keeps both ends reachable.
  std::uniform_int_distribution<std::uint32_t> dist(0, 1u << 24);
  float t = static_cast<float>(dist(engine_)) / static_cast<float>(1u << 24);
  return min + (max - min) * t;
}

}  // namespace Engine
