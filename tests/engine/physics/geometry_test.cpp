/*
 * Checks ray hits and overlaps of boxes, spheres and capsules against distances worked out by
 * hand, then compares the box-capsule overlap with a slow reference search over seeded random
 * pairs. Ray queries answer with an optional distance, so the tables hold a number or nullopt.
 * Touching volumes count as overlapping, and a ray that starts inside a volume reports no hit.
 */
#include "engine/physics/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

using Engine::OrientedBox;
using Engine::Ray;
using Engine::Sphere;
using Engine::Vector3;

namespace {

// The axes keep the defaults of OrientedBox, which the expected distances take to be the world
// axes.
OrientedBox Box(Vector3 center, Vector3 half = {0.5f, 0.5f, 0.5f}) {
  OrientedBox box;
  box.center = center;
  box.halfExtents = half;
  return box;
}

// A unit box turned 45 degrees about the vertical axis.
OrientedBox TurnedBox(Vector3 center) {
  OrientedBox box = Box(center);
  const float s = std::sqrt(0.5f);
  // The axes stay of unit length and at right angles. Half extents of 0.5 put a corner at 0.5 * (s
  // + s) = sqrt(0.5), about 0.707, along x and z.
  box.axes = {Vector3{s, 0, -s}, Vector3{0, 1, 0}, Vector3{s, 0, s}};
  return box;
}

}  // namespace

TEST(Geometry, RayAgainstBoxes) {
  const Ray forward{{0, 0, 0}, {0, 0, 1}};
  struct Case {
    const char* what;
    OrientedBox box;
    std::optional<float> distance;
  };
  // The grazing box spans x from 0 to 1, so the ray runs exactly in its side face and still hits.
  // The long box starts at 10 - 3 = 7.
  const Case cases[] = {
      {"ahead", Box({0, 0, 5}), 4.5f},
      {"behind", Box({0, 0, -5}), std::nullopt},
      {"beside", Box({2, 0, 5}), std::nullopt},
      {"grazing edge", Box({0.5f, 0, 5}), 4.5f},
      {"origin inside", Box({0, 0, 0}), std::nullopt},
      {"long box", Box({0, 0, 10}, {1, 1, 3}), 7.0f},
      {"turned: corner first", TurnedBox({0, 0, 5}), 5 - std::sqrt(0.5f)},
  };
  for (const auto& c : cases) {
    const auto hit = Engine::IntersectRay(forward, c.box);
    // ASSERT leaves the test on a mismatch, so c.distance is not dereferenced while empty.
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.what;
    if (hit) {
      EXPECT_NEAR(*hit, *c.distance, 1e-5f) << c.what;
    }
  }
}

TEST(Geometry, RayAgainstSpheres) {
  const Ray up{{0, -3, 0}, {0, 1, 0}};
  EXPECT_NEAR(*Engine::IntersectRay(up, Sphere{{0, 0, 0}, 1}), 2.0f, 1e-5f);
  EXPECT_FALSE(Engine::IntersectRay(up, Sphere{{2, 0, 0}, 1}).has_value());
  EXPECT_FALSE(Engine::IntersectRay(up, Sphere{{0, -6, 0}, 1}).has_value());
  EXPECT_FALSE(Engine::IntersectRay(up, Sphere{{0, -3, 0}, 1}).has_value());
}

TEST(Geometry, OverlapsOfBoxesAndSpheres) {
  EXPECT_TRUE(Engine::Overlaps(Box({0, 0, 0}), Box({0.9f, 0, 0})));
  EXPECT_TRUE(Engine::Overlaps(Box({0, 0, 0}), Box({1.0f, 0, 0})));  // touching faces
  EXPECT_FALSE(Engine::Overlaps(Box({0, 0, 0}), Box({1.1f, 0, 0})));
  // The turned box reaches sqrt(0.5) along x: it meets a box 1.2 away, an axis-aligned one would not.
  EXPECT_TRUE(Engine::Overlaps(TurnedBox({0, 0, 0}), Box({1.2f, 0, 0})));
  // The reach is 0.707 + 0.5 = 1.207, so 1.2 meets and 1.3 does not.
  EXPECT_FALSE(Engine::Overlaps(TurnedBox({0, 0, 0}), Box({1.3f, 0, 0})));
  EXPECT_TRUE(Engine::Overlaps(Box({0, 0, 0}), Sphere{{1.4f, 0, 0}, 1}));
  // The corner (0.5, 0.5) is 0.7 away on both x and y, 0.99 in a straight line, which exceeds the
  // radius of 0.9. Testing each axis alone would report an overlap.
  EXPECT_FALSE(
      Engine::Overlaps(Box({0, 0, 0}), Sphere{{1.2f, 1.2f, 0}, 0.9f}));  // near the corner, yet apart
  EXPECT_TRUE(Engine::Overlaps(Sphere{{0, 0, 0}, 1}, Sphere{{1.5f, 0, 0}, 0.5f}));
  EXPECT_FALSE(Engine::Overlaps(Sphere{{0, 0, 0}, 1}, Sphere{{1.6f, 0, 0}, 0.5f}));
}

TEST(Geometry, RayAgainstCapsules) {
  // Upright from y = -1 to y = 1, radius 0.5.
  const Engine::Capsule capsule{{0, -1, 0}, {0, 1, 0}, 0.5f};
  struct Case {
    const char* what;
    Ray ray;
    std::optional<float> distance;
  };
  // The caps end at y = 1.5 and -1.5. At height 1.3 the ray passes 0.3 above the cap's centre, so
  // it enters sqrt(0.25 - 0.09) = 0.4 before the axis, at 4.6.
  const Case cases[] = {
      {"side", {{0, 0, -5}, {0, 0, 1}}, 4.5f},
      {"top cap", {{0, 5, 0}, {0, -1, 0}}, 3.5f},
      {"bottom cap", {{0, -5, 0}, {0, 1, 0}}, 3.5f},
      {"cap rim beside the side", {{0, 1.3f, -5}, {0, 0, 1}}, 5 - std::sqrt(0.25f - 0.09f)},
      {"above the cap", {{0, 1.6f, -5}, {0, 0, 1}}, std::nullopt},
      {"beside", {{0.6f, 0, -5}, {0, 0, 1}}, std::nullopt},
      {"behind", {{0, 0, 5}, {0, 0, 1}}, std::nullopt},
      {"starts inside", {{0, 0, 0}, {0, 0, 1}}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto hit = Engine::IntersectRay(c.ray, capsule);
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.what;
    if (hit) {
      EXPECT_NEAR(*hit, *c.distance, 1e-4f) << c.what;
    }
  }
}

TEST(Geometry, CapsulesOverlapOtherVolumesByTheDistanceToTheirAxis) {
  const Engine::Capsule capsule{{0, -1, 0}, {0, 1, 0}, 0.5f};
  EXPECT_TRUE(Engine::Overlaps(capsule, Sphere{{0.9f, 0.5f, 0}, 0.5f}));
  EXPECT_FALSE(Engine::Overlaps(capsule, Sphere{{1.1f, 0.5f, 0}, 0.5f}));
  EXPECT_FALSE(Engine::Overlaps(capsule, Sphere{{0, 2.1f, 0}, 0.5f})) << "beyond the cap";
  // Crossed capsules meet at their axes' nearest points.
  EXPECT_TRUE(Engine::Overlaps(capsule, Engine::Capsule{{-2, 0, 0.9f}, {2, 0, 0.9f}, 0.5f}));
  EXPECT_FALSE(Engine::Overlaps(capsule, Engine::Capsule{{-2, 0, 1.1f}, {2, 0, 1.1f}, 0.5f}));
  EXPECT_TRUE(Engine::Overlaps(capsule, Engine::Capsule{{0, 1.9f, 0}, {0, 3, 0}, 0.5f})) << "end to end";
  EXPECT_TRUE(Engine::Overlaps(Box({0.9f, 0, 0}), capsule));
  EXPECT_FALSE(Engine::Overlaps(Box({1.1f, 0, 0}), capsule));
  EXPECT_TRUE(Engine::Overlaps(Box({0, 1.9f, 0}), capsule)) << "the cap reaches the box";
  EXPECT_FALSE(Engine::Overlaps(TurnedBox({0.6f + std::sqrt(0.5f), 0, 0}), capsule)) << "corner just short";
  EXPECT_TRUE(Engine::Overlaps(TurnedBox({0.4f + std::sqrt(0.5f), 0, 0}), capsule));
}

namespace {

// The box-capsule test as a plain ternary search over the whole axis, without any shortcut.
bool FullSearchOverlap(const OrientedBox& box, const Engine::Capsule& capsule) {
  // Nearest point of the box to p: the offset is projected on each axis, clamped to the half
  // extent and added to the centre. A p inside the box gives p itself.
  auto closest = [&](const Vector3& p) {
    const Vector3 d = p - box.center;
    const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    Vector3 result = box.center;
    for (std::size_t i = 0; i < 3; ++i)
      result = result + box.axes[i] * std::clamp(Vector3::Dot(d, box.axes[i]), -half[i], half[i]);
    return result;
  };
  auto distance2 = [&](float t) {
    const Vector3 p = capsule.a + (capsule.b - capsule.a) * t;
    const Vector3 d = closest(p) - p;
    return Vector3::Dot(d, d);
  };
  // The squared distance to a box is convex along the axis, so dropping the outer third beside the
  // larger sample keeps the minimum. Sixty rounds shrink the interval by (2/3)^60, past what a
  // float resolves near 1.
  float lo = 0, hi = 1;
  for (int i = 0; i < 60; ++i) {
    const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    if (distance2(m1) < distance2(m2)) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  // Both ends are measured too, because the search only closes in on them. Comparing squares
  // avoids a root, and <= lets touching count.
  return std::min({distance2(0), distance2(1), distance2((lo + hi) / 2)}) <= capsule.radius * capsule.radius;
}

}  // namespace

TEST(Geometry, BoxAndCapsuleOverlapAsTheFullSearchDecides) {
  // Seeded boxes and capsules all around a box, many of them grazing it: crossing, end-on, parallel,
  // clearly apart and inside.
  Engine::Random random(20261229u);
  int met = 0, apart = 0;
  for (int i = 0; i < 20000; ++i) {
    OrientedBox box;
    box.center = {random.Range(-50.0f, 50.0f), random.Range(-5.0f, 5.0f), random.Range(-50.0f, 50.0f)};
    const auto turn = Engine::Quaternion::Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f),
                                                random.Range(0.0f, 360.0f));
    box.axes = {turn * Vector3::Right(), turn * Vector3::Up(), turn * Vector3::Forward()};
    box.halfExtents = {random.Range(0.0f, 3.0f), random.Range(0.0f, 3.0f), random.Range(0.0f, 3.0f)};
    const float spread = i % 2 == 0 ? 6.0f : 0.3f;  // every other capsule near the box's surface
    const Vector3 from = box.center + Vector3{random.Range(-spread, spread), random.Range(-spread, spread),
                                              random.Range(-spread, spread)};
    const Vector3 along{random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f)};
    // Every seventh capsule has both ends in one point, in effect a sphere, which covers an axis
    // of zero length.
    const Engine::Capsule capsule{from, i % 7 == 0 ? from : from + along, random.Range(0.0f, 2.0f)};
    const bool expected = FullSearchOverlap(box, capsule);
    ASSERT_EQ(Engine::Overlaps(box, capsule), expected) << "case " << i;
    ++(expected ? met : apart);
  }
  // Both answers must be frequent, otherwise the agreement above would say little about one of
  // them.
  EXPECT_GT(met, 2000);
  EXPECT_GT(apart, 2000);
}
