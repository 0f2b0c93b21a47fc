#pragma once
// Component-wise closeness for vectors that went through float rotations.
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace EngineTest {

inline void ExpectNear(Engine::Vector3 a, Engine::Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace EngineTest
