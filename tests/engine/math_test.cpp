/*
 * Checks vector and quaternion arithmetic against results worked out by hand. The rotation tests
 * turn angles into a quaternion and then read the angles back, apply it to a vector or compare it
 * with another rotation, mostly within a tolerance because of rounding.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "expect_near.h"

using Engine::Quaternion;
using Engine::Vector3;

using EngineTest::ExpectNear;

TEST(Vector3, BasicOperations) {
  Vector3 a(1, 2, 3), b(4, 5, 6);
  EXPECT_EQ(a + b, Vector3(5, 7, 9));
  EXPECT_EQ(b - a, Vector3(3, 3, 3));
  EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
  EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 32.0f);
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Magnitude(), 5.0f);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.0f), b);
  // A zero vector has no direction; normalizing it gives zero and not the result of a division by
  // zero.
  EXPECT_EQ(Vector3().Normalized(), Vector3::Zero());
}

TEST(Quaternion, EulerRoundTripsForTableOfAngles) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 60}, {10, 200, 350}, {80, 10, 20}, {0, 0, 270}};
  for (Vector3 deg : cases) {
    SCOPED_TRACE(testing::Message() << deg.x << "," << deg.y << "," << deg.z);
    ExpectNear(Quaternion::Euler(deg).EulerAngles(), deg);
  }
  // Negative input comes back in [0, 360).
  ExpectNear(Quaternion::Euler(-90, 0, 0).EulerAngles(), {270, 0, 0});
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  Quaternion q = Quaternion::Euler(90, 90, 0);
  // x 90 turns forward to down, then y 90 leaves down as it is; right becomes back.
  ExpectNear(q * Vector3::Forward(), {0, -1, 0});
  ExpectNear(q * Vector3::Right(), {0, 0, -1});
  Quaternion z = Quaternion::Euler(0, 0, 90);
  ExpectNear(z * Vector3::Right(), Vector3::Up());
}

TEST(Quaternion, MultiplyComposesAndInverseUndoes) {
  Quaternion a = Quaternion::Euler(0, 90, 0), b = Quaternion::Euler(90, 0, 0);
  Vector3 v(1, 2, 3);
  // In a product the right-hand rotation acts first: b, then a.
  ExpectNear((a * b) * v, a * (b * v));
  ExpectNear(a.Inverse() * (a * v), v);
  EXPECT_TRUE(a * a.Inverse() == Quaternion::Identity());
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), a), 90.0f, 1e-3f);
}

TEST(Quaternion, StraightUpFoldsZIntoY) {
  Quaternion q = Quaternion::Euler(90, 30, 20);
  Vector3 e = q.EulerAngles();
  EXPECT_NEAR(e.x, 90.0f, 1e-2f);
  // With x at 90 degrees, y and z turn about the same line, so 30 and 20 can't be recovered: y 10
  // with z 0 is the same rotation. Hence rotations are compared here, not angles.
  EXPECT_TRUE(Quaternion::Euler(e) == q);
}
