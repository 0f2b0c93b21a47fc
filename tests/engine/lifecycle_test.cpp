#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/runtime.h"
#include "lifecycle_recorder.h"

using Engine::GameObject;
using Engine::Runtime;
using EngineTest::Log;
using EngineTest::Recorder;

TEST(Lifecycle, FullOrderOverAFewFrames) {
  Runtime rt;
  Log log;
  GameObject& o = rt.CreateObject("o");
  o.AddComponent<Recorder>(log, "r");
  EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable"}));
  rt.Step();
  rt.Step();
  rt.SetApplicationPaused(true);
  rt.SetApplicationFocused(false);
  rt.Quit();
  EXPECT_EQ(log,
            (Log{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate",
                 "r.Pause(true)", "r.Focus(false)", "r.Quit", "r.OnDisable", "r.OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
  Runtime rt;
  Log log;
  GameObject& parent = rt.CreateObject("p");
  parent.SetActive(false);
  parent.CreateChild("c").AddComponent<Recorder>(log, "c");
  rt.Step();
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
  rt.Step();
  parent.SetActive(false);
  parent.SetActive(true);
  // Awake and Start happen once; enable and disable follow every change.
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate", "c.OnDisable",
                      "c.OnEnable"}));
}

TEST(Lifecycle, ActivationWalksSubtreeDepthFirstSkippingSelfInactive) {
  Runtime rt;
  Log log;
  GameObject& root = rt.CreateObject("root");
  root.SetActive(false);
  root.AddComponent<Recorder>(log, "root");
  GameObject& a = root.CreateChild("a");
  a.AddComponent<Recorder>(log, "a");
  a.CreateChild("a1").AddComponent<Recorder>(log, "a1");
  GameObject& off = root.CreateChild("off");
  off.AddComponent<Recorder>(log, "off");
  off.SetActive(false);
  root.CreateChild("b").AddComponent<Recorder>(log, "b");
  root.SetActive(true);
  EXPECT_EQ(log, (Log{"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable",
                      "b.Awake", "b.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotEnabledOrUpdated) {
  Runtime rt;
  Log log;
  GameObject& o = rt.CreateObject("o");
  o.SetActive(false);
  auto* r = o.AddComponent<Recorder>(log, "r");
  r->SetEnabled(false);
  o.SetActive(true);
  rt.Step();
  EXPECT_EQ(log, (Log{"r.Awake"}));
  EXPECT_FALSE(r->IsActiveAndEnabled());
  r->SetEnabled(true);
  rt.Step();
  EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Engine::Component {
    Spawner(Log& l) : log(l) {}
    Log& log;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      GetGameObject().AddComponent<Recorder>(log, "n");
    }
  };
  Runtime rt;
  Log log;
  rt.CreateObject("o").AddComponent<Spawner>(log);
  rt.Step();
  EXPECT_EQ(log, (Log{"n.Awake", "n.OnEnable"}));
  rt.Step();
  EXPECT_EQ(log, (Log{"n.Awake", "n.OnEnable", "n.Start", "n.Update", "n.LateUpdate"}));
}

TEST(Lifecycle, ObjectsUpdateInHierarchyOrderAndThrowingCallbackIsLogged) {
  struct Thrower : Engine::Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  Runtime rt;
  Log log;
  GameObject& a = rt.CreateObject("a");
  a.AddComponent<Thrower>();
  a.AddComponent<Recorder>(log, "a");
  rt.CreateObject("c").AddComponent<Recorder>(log, "c");
  a.CreateChild("b").AddComponent<Recorder>(log, "b");
  log.clear();
  rt.Step();
  EXPECT_EQ(log, (Log{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                      "b.LateUpdate", "c.LateUpdate"}));
  EXPECT_TRUE(rt.GetConsole().Contains("std::runtime_error: boom"));
}

TEST(Lifecycle, DeactivatedDuringFrameGetsNoLaterCalls) {
  struct Switcher : Engine::Component {
    GameObject* target = nullptr;
    void Update() override { target->SetActive(false); }
  };
  Runtime rt;
  Log log;
  auto* s = rt.CreateObject("s").AddComponent<Switcher>();
  GameObject& t = rt.CreateObject("t");
  t.AddComponent<Recorder>(log, "t");
  s->target = &t;
  rt.Step();
  EXPECT_EQ(log, (Log{"t.Awake", "t.OnEnable", "t.Start", "t.OnDisable"}));
}

// Immediate destruction: the subtree is taken apart within the call and is gone from the hierarchy at once,
// also when a component of the frame under way does it to an object that updates after it.
TEST(Lifecycle, DestroyImmediateTakesTheSubtreeApartWithinTheCall) {
  struct Remover : Engine::Component {
    GameObject* target = nullptr;
    void Update() override {
      if (target != nullptr) target->DestroyImmediate();
      target = nullptr;
    }
  };
  Runtime rt;
  Log log;
  auto* remover = rt.CreateObject("remover").AddComponent<Remover>();
  GameObject& parent = rt.CreateObject("parent");
  GameObject& worn = parent.CreateChild("worn");
  worn.AddComponent<Recorder>(log, "worn");
  worn.CreateChild("part").AddComponent<Recorder>(log, "part");
  rt.Step();
  log.clear();
  remover->target = &worn;
  rt.Step();
  EXPECT_EQ(log, (Log{"worn.OnDisable", "part.OnDisable", "worn.OnDestroy", "part.OnDestroy"}));
  EXPECT_EQ(parent.ChildCount(), 0);
  // Destroyed earlier in the frame, then at once: taken apart once.
  GameObject& again = parent.CreateChild("again");
  again.AddComponent<Recorder>(log, "again");
  rt.Step();
  log.clear();
  again.Destroy();
  again.DestroyImmediate();
  rt.Step();
  EXPECT_EQ(log, (Log{"again.OnDisable", "again.OnDestroy"}));
  EXPECT_EQ(parent.ChildCount(), 0);
}
