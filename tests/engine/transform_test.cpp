#include "engine/core/transform.h"

#include <gtest/gtest.h>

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
  c.GetTransform().SetPosition({10, 4, 0});
  ExpectNear(c.GetTransform().LocalPosition(), {0, 2, 0});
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
  a.GetTransform().SetParent(&moved.GetTransform(), false);
  ExpectNear(a.GetTransform().LocalPosition(), {1, 2, 3});
  ExpectNear(a.GetTransform().LocalEulerAngles(), {0, 0, 30});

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
  EXPECT_EQ(&o.GetTransform(), rect);
  EXPECT_EQ(rect->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(100, 50));
  EXPECT_EQ(o.AddComponent<Engine::RectTransform>(), rect);
}
