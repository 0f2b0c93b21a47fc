/*
 * Drives a Runtime by hand and checks which callbacks components get, and in what order, as
 * objects are built, switched, moved and destroyed. Components append to a log owned by the test;
 * the test changes the hierarchy, calls Step for one frame and compares the log with an expected
 * list. Where only the calls of one frame matter, the log is cleared first. The two table-driven
 * tests carry one hierarchy through many changes, so each row starts from what the rows before it
 * left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
  // Nothing has stepped yet: Awake and OnEnable run inside AddComponent when the object is active.
  EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable"}));
  rt.Step();
  rt.Step();
  rt.SetApplicationPaused(true);
  rt.SetApplicationFocused(false);
  // Quit does its work within the call: OnApplicationQuit first, then OnDisable and OnDestroy, all
  // in the log before rt goes out of scope.
  rt.Quit();
  EXPECT_EQ(log,
            (Log{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate",
                 "r.Pause(true)", "r.Focus(false)", "r.Quit", "r.OnDisable", "r.OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
  Runtime rt;
  Log log;
  GameObject& parent = rt.CreateObject("p");
  // The parent goes off before the child exists, so "c" is itself switched on yet inactive through
  // its parent, and AddComponent wakes nothing.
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
  // Off by its own flag and not just through root, so switching root on leaves it asleep and the
  // expected list has no "off" entry.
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
  // Set before the first activation: Awake depends on the object being active, while OnEnable,
  // Start and the updates also need the component enabled.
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
      // Without this guard the second Step would add another recorder and put a second Awake and
      // OnEnable in the log.
      if (done) return;
      done = true;
      GetGameObject().AddComponent<Recorder>(log, "n");
    }
  };
  Runtime rt;
  Log log;
  rt.CreateObject("o").AddComponent<Spawner>(log);
  rt.Step();
  // The new component wakes inside AddComponent, but the frame under way gives it neither Start
  // nor LateUpdate; those begin with the next Step.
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
  // Added after the Thrower on the same object, so its "a.Update" entry shows that the exception
  // ends just the one callback and not the frame.
  a.AddComponent<Recorder>(log, "a");
  rt.CreateObject("c").AddComponent<Recorder>(log, "c");
  // Made after "c" but expected before it: a child follows its parent ahead of the next root,
  // whatever the order of creation.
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
  // The Start phase comes before any Update, so "t" has started when "s", the earlier root,
  // switches it off; its Update and LateUpdate are then skipped in that same frame.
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
  // OnDisable goes through the whole subtree, parent first, before the first OnDestroy; the pairs
  // are not finished object by object.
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

namespace {

// Writes its tag on each Update.
class Ticker : public Engine::Component {
 public:
  Ticker(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  const std::string& Tag() const { return tag_; }

 protected:
  void Update() override { log_.push_back(tag_); }

 private:
  Log& log_;
  std::string tag_;
};

// The documented order, walked afresh: the active scene's roots then the kept scene's, each object before
// its children, siblings in order, objects switched off (and their subtrees) and destroyed ones left out,
// the live components of an object in the order they were added.
void Walk(const GameObject& o, Log& out) {
  // Returning here drops the children as well, so a subtree under an inactive or destroyed object
  // adds nothing.
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  for (auto* t : o.GetComponents<Ticker>()) {
    if (t->IsActiveAndEnabled()) out.push_back(t->Tag());
  }
  for (int i = 0; i < o.ChildCount(); ++i) Walk(o.GetChild(i), out);
}
// Gives the tags the next Step should log, read from the public hierarchy rather than from the
// driver's own list, so a stale list shows up as a difference.
Log DocumentedOrder(Runtime& rt) {
  Log out;
  for (auto* scene : {&rt.GetSceneManager().GetActiveScene(), &rt.GetSceneManager().GetKeptScene()}) {
    for (GameObject* root : scene->GetRootGameObjects()) Walk(*root, out);
  }
  return out;
}

}  // namespace

// The frame driver keeps its list of live components between frames; whatever changes the hierarchy, each
// frame updates in the documented order.
TEST(Lifecycle, UpdateOrderFollowsEveryChangeOfTheHierarchy) {
  Runtime rt;
  Log log;
  rt.GetSceneManager().Register("Next", [&](Runtime& r) {
    r.CreateObject("n1").AddComponent<Ticker>(log, "n1");
    r.CreateObject("n2").AddComponent<Ticker>(log, "n2");
  });
  GameObject& a = rt.CreateObject("a");
  a.AddComponent<Ticker>(log, "a");
  GameObject& b = a.CreateChild("b");
  auto* bTicker = b.AddComponent<Ticker>(log, "b");
  GameObject& c = rt.CreateObject("c");
  c.AddComponent<Ticker>(log, "c");
  GameObject& d = c.CreateChild("d");
  d.AddComponent<Ticker>(log, "d");
  GameObject* e = nullptr;
  // Rows run in sequence on one hierarchy. For example, swapping the roots gives c, d, a, a2, b,
  // b1; moving d under b gives c, a, a2, b, b1, d; and making it the first sibling gives c, a, a2,
  // b, d, b1.
  const std::vector<std::pair<std::string, std::function<void()>>> steps{
      {"as built", [] {}},
      {"a child added", [&] { b.CreateChild("b1").AddComponent<Ticker>(log, "b1"); }},
      {"a second component", [&] { a.AddComponent<Ticker>(log, "a2"); }},
      {"siblings swapped", [&] { c.SetSiblingIndex(0); }},
      {"moved under another", [&] { d.SetParent(&b); }},
      {"moved to the front", [&] { d.GetTransform().SetAsFirstSibling(); }},
      {"a subtree off", [&] { a.SetActive(false); }},
      {"a subtree on", [&] { a.SetActive(true); }},
      {"a component off", [&] { bTicker->SetEnabled(false); }},
      {"a component on", [&] { bTicker->SetEnabled(true); }},
      {"a new root",
       [&] {
         e = &rt.CreateObject("e");
         e->AddComponent<Ticker>(log, "e");
       }},
      {"kept across loads", [&] { c.DontDestroyOnLoad(); }},
      {"destroyed", [&] { d.Destroy(); }},
      {"gone", [] {}},
      {"made a root", [&] { b.SetParent(nullptr); }},
      {"a scene loaded", [&] { rt.GetSceneManager().LoadScene("Next"); }},
      {"steady", [] {}},
  };
  for (const auto& [name, step] : steps) {
    step();
    const Log expected = DocumentedOrder(rt);
    log.clear();
    rt.Step();
    EXPECT_EQ(log, expected) << name;
  }
  // A literal check on the last row, since the loop only shows that two walks agree: the loaded
  // scene's n1 and n2 come first, then c, which outlived the load in the kept scene.
  EXPECT_EQ(log, (Log{"n1", "n2", "c"}));
}

namespace {

// Logs "<tag>.U" / "<tag>.L" from the calls its class has; the others stay the base's.
class UpdateOnly : public Engine::Component {
 public:
  UpdateOnly(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

 protected:
  void Update() override { log_.push_back(tag_ + ".U"); }

 private:
  Log& log_;
  std::string tag_;
};

class LateOnly : public Engine::Component {
 public:
  LateOnly(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

 protected:
  void LateUpdate() override { log_.push_back(tag_ + ".L"); }

 private:
  Log& log_;
  std::string tag_;
};

class Quiet : public Engine::Component {};

// Has its parent's Update.
class InheritsUpdate : public UpdateOnly {
 public:
  using UpdateOnly::UpdateOnly;
};

}  // namespace

// Components with no Update or LateUpdate of their own are left out of the frame's calls; those that have
// them keep the documented order, whatever sits between them and however the hierarchy changes.
TEST(Lifecycle, ComponentsWithoutTheirOwnUpdateLeaveTheOrderOfTheOthersAlone) {
  Runtime rt;
  Log log;
  GameObject& a = rt.CreateObject("a");
  a.AddComponent<Quiet>();
  // Its Update comes from UpdateOnly and not from the class itself, so it must still count as
  // having one.
  a.AddComponent<InheritsUpdate>(log, "a");
  GameObject& b = a.CreateChild("b");
  b.AddComponent<LateOnly>(log, "b");
  b.AddComponent<Quiet>();
  GameObject& c = rt.CreateObject("c");
  c.AddComponent<Quiet>();
  // Kept so that the table can disable the update half of "c" alone: its LateOnly goes on logging
  // "c.L".
  auto* cu = c.AddComponent<UpdateOnly>(log, "c");
  c.AddComponent<LateOnly>(log, "c");
  GameObject* d = nullptr;
  // The expected lists are written out by hand: all ".U" entries in hierarchy order, then all ".L"
  // entries. "learned" repeats the first frame with nothing changed, so a list kept from one frame
  // to the next has to give the same calls.
  const std::vector<std::tuple<std::string, std::function<void()>, Log>> steps{
      {"first frame", [] {}, {"a.U", "c.U", "b.L", "c.L"}},
      {"learned", [] {}, {"a.U", "c.U", "b.L", "c.L"}},
      {"quiet ones added",
       [&] {
         b.AddComponent<Quiet>();
         a.CreateChild("q").AddComponent<Quiet>();
       },
       {"a.U", "c.U", "b.L", "c.L"}},
      {"an update off", [&] { cu->SetEnabled(false); }, {"a.U", "b.L", "c.L"}},
      {"an update on", [&] { cu->SetEnabled(true); }, {"a.U", "c.U", "b.L", "c.L"}},
      {"siblings swapped", [&] { c.SetSiblingIndex(0); }, {"c.U", "a.U", "c.L", "b.L"}},
      {"a new one in between",
       [&] {
         d = &a.CreateChild("d");
         d->AddComponent<Quiet>();
         d->AddComponent<UpdateOnly>(log, "d");
         d->AddComponent<LateOnly>(log, "d");
       },
       {"c.U", "a.U", "d.U", "c.L", "b.L", "d.L"}},
      {"a subtree off", [&] { a.SetActive(false); }, {"c.U", "c.L"}},
      {"a subtree on", [&] { a.SetActive(true); }, {"c.U", "a.U", "d.U", "c.L", "b.L", "d.L"}},
      {"destroyed", [&] { d->Destroy(); }, {"c.U", "a.U", "c.L", "b.L"}},
      {"gone", [] {}, {"c.U", "a.U", "c.L", "b.L"}},
  };
  for (const auto& [name, step, expected] : steps) {
    step();
    log.clear();
    rt.Step();
    EXPECT_EQ(log, expected) << name;
  }
}
