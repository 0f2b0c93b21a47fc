/*
 * Checks how local and world position, rotation and scale are worked out through a chain of
 * parents. The first tests use small cases: composing, reparenting, mapping a point there and
 * back, and swapping in a RectTransform. The last test recomputes world values from the local ones
 * with the Chain functions and compares them exactly with what the transforms return, before and
 * after each of a series of changes to one shared hierarchy.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "expect_near.h"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Runtime;
using Engine::Vector3;

using EngineTest::ExpectNear;

TEST(Transform, WorldValuesComposeThroughParents) {
  Runtime rt;
  GameObject& p = rt.CreateObject("p");
  GameObject& c = p.CreateChild("c");
  p.GetTransform().SetLocalPosition({10, 0, 0});
  p.GetTransform().SetLocalEulerAngles({0, 90, 0});
  p.GetTransform().SetLocalScale({2, 2, 2});
  c.GetTransform().SetLocalPosition({1, 0, 0});
  // Scaled by 2, then turned 90 degrees about y: +x becomes -z.
  ExpectNear(c.GetTransform().Position(), {10, 0, -2});
  ExpectNear(c.GetTransform().EulerAngles(), {0, 90, 0});
  ExpectNear(c.GetTransform().LossyScale(), {2, 2, 2});
  // The way back: less the parent's (10, 0, 0) leaves (0, 4, 0), which the turn about y does not
  // affect, and dividing by the scale of 2 gives (0, 2, 0).
  c.GetTransform().SetPosition({10, 4, 0});
  ExpectNear(c.GetTransform().LocalPosition(), {0, 2, 0});
  // To cancel the parent's 90 degrees the child needs -90, which is read back as 270.
  c.GetTransform().SetRotation(Quaternion::Identity());
  ExpectNear(c.GetTransform().LocalEulerAngles(), {0, 270, 0});
}

TEST(Transform, ReparentKeepsLocalOrWorldValues) {
  Runtime rt;
  GameObject& moved = rt.CreateObject("moved");
  moved.GetTransform().SetLocalPosition({5, 0, 0});
  moved.GetTransform().SetLocalEulerAngles({0, 0, 30});
  GameObject& a = rt.CreateObject("a");
  GameObject& b = rt.CreateObject("b");
  b.GetTransform().SetLocalPosition({5, 0, 0});

  a.GetTransform().SetLocalPosition({1, 2, 3});
  a.GetTransform().SetLocalEulerAngles({0, 0, 30});
  // False keeps the local values, so the object moves in the world; true, used for b, keeps the
  // world values and works out new local ones.
  a.GetTransform().SetParent(&moved.GetTransform(), false);
  ExpectNear(a.GetTransform().LocalPosition(), {1, 2, 3});
  ExpectNear(a.GetTransform().LocalEulerAngles(), {0, 0, 30});

  // b stands at (5, 0, 0), just where its new parent is, so its local position becomes zero; the
  // parent's 30 degrees have to be undone by -30, read as 330.
  b.GetTransform().SetParent(&moved.GetTransform(), true);
  ExpectNear(b.GetTransform().Position(), {5, 0, 0});
  ExpectNear(b.GetTransform().LocalPosition(), {0, 0, 0});
  ExpectNear(b.GetTransform().EulerAngles(), {0, 0, 0});
  ExpectNear(b.GetTransform().LocalEulerAngles(), {0, 0, 330});
}

TEST(Transform, InverseTransformPointUndoesTransformPoint) {
  Runtime rt;
  GameObject& p = rt.CreateObject("p");
  p.GetTransform().SetLocalPosition({1, 2, 3});
  p.GetTransform().SetLocalEulerAngles({20, 40, 60});
  p.GetTransform().SetLocalScale({1, 2, 3});
  Vector3 v(4, -5, 6);
  // A different scale per axis together with a turn makes the order matter: undoing has to
  // subtract the position, turn back and then divide by the scale, the reverse of the way there.
  ExpectNear(p.GetTransform().InverseTransformPoint(p.GetTransform().TransformPoint(v)), v);
}

TEST(RectTransform, ReplacesPlainTransformKeepingValues) {
  Runtime rt;
  GameObject& o = rt.CreateObject("o");
  o.GetTransform().SetLocalPosition({1, 2, 3});
  EXPECT_EQ(o.GetRectTransform(), nullptr);
  auto* rect = o.AddComponent<Engine::RectTransform>();
  rect->SetAnchoredPosition({10, 20});
  rect->SetSizeDelta({100, 50});
  EXPECT_EQ(o.GetRectTransform(), rect);
  EXPECT_EQ(o.GetComponent<Engine::RectTransform>(), rect);
  // The object's transform is now the rectangle itself, so a reference taken from GetTransform()
  // beforehand no longer names it.
  EXPECT_EQ(&o.GetTransform(), rect);
  EXPECT_EQ(rect->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(100, 50));
  EXPECT_EQ(o.AddComponent<Engine::RectTransform>(), rect);
}

namespace {

// The world values worked out from the local ones up the chain each time, as a transform keeps no copy.
Vector3 ChainPoint(const Engine::Transform& t, Vector3 local) {
  // Scale, then turn, then move, one level at a time towards the root. Floats round at each
  // operation, so folding the steps together or reordering them could miss the exact comparison
  // below.
  const Vector3 p = t.LocalRotation() * Vector3::Scale(t.LocalScale(), local) + t.LocalPosition();
  return t.Parent() != nullptr ? ChainPoint(*t.Parent(), p) : p;
}
Vector3 ChainPosition(const Engine::Transform& t) {
  // An object's own rotation and scale do not shift its own origin, so the walk starts with the
  // local position in the parent.
  return t.Parent() != nullptr ? ChainPoint(*t.Parent(), t.LocalPosition()) : t.LocalPosition();
}
Quaternion ChainRotation(const Engine::Transform& t) {
  // Normalised at each level below the root and not once at the end, as the rounding has to come
  // out the same.
  return t.Parent() != nullptr ? (ChainRotation(*t.Parent()) * t.LocalRotation()).Normalized()
                               : t.LocalRotation();
}
Vector3 ChainScale(const Engine::Transform& t) {
  return t.Parent() != nullptr ? Vector3::Scale(ChainScale(*t.Parent()), t.LocalScale()) : t.LocalScale();
}

// Bit for bit: the kept values are the chain's, not close to them.
void ExpectChainValues(const GameObject& o, const std::string& step) {
  const Engine::Transform& t = o.GetTransform();
  const Vector3 p = t.Position(), cp = ChainPosition(t), s = t.LossyScale(), cs = ChainScale(t);
  const Quaternion r = t.Rotation(), cr = ChainRotation(t);
  EXPECT_TRUE(p.x == cp.x && p.y == cp.y && p.z == cp.z) << step << " " << o.Name();
  EXPECT_TRUE(r.x == cr.x && r.y == cr.y && r.z == cr.z && r.w == cr.w) << step << " " << o.Name();
  EXPECT_TRUE(s.x == cs.x && s.y == cs.y && s.z == cs.z) << step << " " << o.Name();
}

}  // namespace

TEST(Transform, WorldValuesFollowEveryChangeAboveThem) {
  Runtime rt;
  GameObject& root = rt.CreateObject("root");
  GameObject& mid = root.CreateChild("mid");
  GameObject& leaf = mid.CreateChild("leaf");
  GameObject& other = rt.CreateObject("other");
  GameObject& aside = other.CreateChild("aside");
  mid.GetTransform().SetLocalPosition({1, 2, 3});
  leaf.GetTransform().SetLocalPosition({0.5f, 0, -1});
  other.GetTransform().SetLocalEulerAngles({10, 20, 30});
  const std::vector<GameObject*> all{&root, &mid, &leaf, &other, &aside};
  // The steps build on each other: each starts from the hierarchy the previous ones left, so their
  // order is part of the test.
  const std::vector<std::pair<std::string, std::function<void()>>> steps{
      {"root moves",
       [&] {
         root.GetTransform().SetLocalPosition({3, 0, 1});
       }},
      {"root turns",
       [&] {
         root.GetTransform().SetLocalEulerAngles({0, 37, 5});
       }},
      {"root grows",
       [&] {
         root.GetTransform().SetLocalScale({2, 0.5f, 3});
       }},
      {"mid turns",
       [&] {
         mid.GetTransform().SetLocalRotation(Quaternion::Euler({15, 0, 80}));
       }},
      {"leaf placed in the world",
       [&] {
         leaf.GetTransform().SetPosition({-4, 1, 2});
       }},
      {"mid turned in the world",
       [&] {
         mid.GetTransform().SetRotation(Quaternion::Euler({0, 90, 0}));
       }},
      {"mid under other, world kept", [&] { mid.SetParent(&other); }},
      {"other moves",
       [&] {
         // mid hangs under other by now, so this has to reach leaf two levels down.
         other.GetTransform().SetLocalPosition({-7, 2, 0});
       }},
      {"mid back under root, local kept", [&] { mid.SetParent(&root, false); }},
      {"mid a rectangle", [&] { mid.AddComponent<Engine::RectTransform>(); }},
      {"root moves again",
       [&] {
         // Comes after mid's transform was replaced: leaf must still get root's changes through
         // the new one.
         root.GetTransform().SetLocalPosition({1, 1, 1});
       }},
      {"leaf a root", [&] { leaf.SetParent(nullptr); }},
      {"leaf under aside", [&] { leaf.SetParent(&aside, false); }},
      {"other turns",
       [&] {
         // leaf is now under aside, so it turns with other, while root and mid stay.
         other.GetTransform().SetLocalEulerAngles({0, 0, 45});
       }},
  };
  for (const auto& [name, step] : steps) {
    // Read first, so that every value is kept when the step changes something above it.
    for (GameObject* o : all) ExpectChainValues(*o, "before " + name);
    step();
    for (GameObject* o : all) ExpectChainValues(*o, name);
  }
}
