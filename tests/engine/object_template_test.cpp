/*
 * Checks that a template builds a new object tree each time by running its factory function, and
 * holds back Awake and OnEnable until that function has returned. Copies can go under a parent or
 * become roots of the active scene. The recorder's log shows when and in what order a copy wakes,
 * and a factory that throws must leave nothing behind in the scene.
 */
#include "engine/core/object_template.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "lifecycle_recorder.h"

using Engine::GameObject;
using Engine::ObjectTemplate;
using Engine::Runtime;
using EngineTest::Log;
using EngineTest::Recorder;

namespace {

struct Settings : Engine::Component {
  int speed = 1;
  // Stays -1 if Awake never runs, which can't be mistaken for the default speed 1 or the
  // template's 7.
  int seenInAwake = -1;
  bool childSeenInAwake = false;
  void Awake() override {
    seenInAwake = speed;
    childSeenInAwake = GetGameObject().FindChild("Child") != nullptr;
  }
};

ObjectTemplate MakeTemplate(Log& log) {
  return ObjectTemplate("PetView", [&log](GameObject& root) {
    // Set after AddComponent returns, so Awake sees 7 only if it is held back; run at once, it
    // would see 1.
    root.AddComponent<Settings>()->speed = 7;
    root.CreateChild("Child").AddComponent<Recorder>(log, "child");
    root.AddComponent<Recorder>(log, "root");
  });
}

}  // namespace

TEST(ObjectTemplate, InstantiateMakesFreshCopiesNamedAfterTheTemplate) {
  Runtime rt;
  Log log;
  ObjectTemplate t = MakeTemplate(log);
  GameObject& parent = rt.CreateObject("parent");
  GameObject& a = t.Instantiate(parent);
  GameObject& b = t.Instantiate(parent);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.Name(), "PetView");
  EXPECT_EQ(t.Name(), "PetView");
  EXPECT_EQ(a.Parent(), &parent);
  a.GetComponent<Settings>()->speed = 99;
  EXPECT_EQ(b.GetComponent<Settings>()->speed, 7);
  GameObject& root = t.Instantiate(rt);
  EXPECT_EQ(root.Parent(), nullptr);
  EXPECT_EQ(rt.GetSceneManager().GetActiveScene().GetRootGameObjects().back(), &root);
}

TEST(ObjectTemplate, AwakeRunsAfterTheWholeCopyIsBuilt) {
  Runtime rt;
  Log log;
  auto* s = MakeTemplate(log).InstantiateAs<Settings>(rt.CreateObject("p"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->seenInAwake, 7);
  EXPECT_TRUE(s->childSeenInAwake);
  // Hierarchy order: the root's components, then the child's.
  EXPECT_EQ(log, (Log{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST(ObjectTemplate, CopiesCompareEqualAndEmptyTemplateRefuses) {
  Log log;
  ObjectTemplate a = MakeTemplate(log);
  ObjectTemplate copy = a;
  // Same name and same factory code, but built separately: equality follows the copied template,
  // not its content.
  ObjectTemplate other = MakeTemplate(log);
  EXPECT_TRUE(a == copy);
  EXPECT_FALSE(a == other);
  ObjectTemplate empty;
  EXPECT_FALSE(empty);
  EXPECT_EQ(empty.Name(), "");
  Runtime rt;
  EXPECT_THROW(empty.Instantiate(rt), std::logic_error);
}

TEST(ObjectTemplate, InactiveTemplateRootWaitsForActivation) {
  Runtime rt;
  Log log;
  ObjectTemplate t("Hidden", [&log](GameObject& root) {
    root.AddComponent<Recorder>(log, "h");
    // Switched off while still being built, so the end of Instantiate has nothing to wake.
    root.SetActive(false);
  });
  GameObject& o = t.Instantiate(rt);
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  EXPECT_EQ(log, (Log{"h.Awake", "h.OnEnable"}));
}

TEST(ObjectTemplate, ThrowingFactoryLeavesNoWokenHalfCopy) {
  Runtime rt;
  Log log;
  ObjectTemplate t("Broken", [&log](GameObject& root) {
    root.AddComponent<Recorder>(log, "b");
    // Thrown with a recorder already attached, so a wake-up of the half-built object would show in
    // the log.
    throw std::runtime_error("bad settings");
  });
  EXPECT_THROW(t.Instantiate(rt), std::runtime_error);
  EXPECT_EQ(rt.Find("Broken"), nullptr);
  rt.Step();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(rt.GetSceneManager().GetActiveScene().RootCount(), 0);
}
