/*
 * Tests scene loading and the search for objects by name. Scenes are registered as builder
 * functions that run when the scene is loaded; a load asked for outside a frame happens at once,
 * while asynchronous loads and those asked for in a callback finish in a later Step. Kept objects
 * live in a scene of their own that survives loads. The last test compares the manager's search
 * with a plain walk of the object tree after each of a series of changes.
 */
#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "lifecycle_recorder.h"

using Engine::GameObject;
using Engine::Runtime;
using EngineTest::Log;
using EngineTest::Recorder;

namespace {

class SceneManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    rt.GetSceneManager().Register(
        "Login", [this](Runtime& r) { r.CreateObject("LoginRoot").AddComponent<Recorder>(log, "login"); });
    rt.GetSceneManager().Register("Main", [this](Runtime& r) {
      GameObject& root = r.CreateObject("MainRoot");
      root.AddComponent<Recorder>(log, "main");
      root.CreateChild("MainChild");
    });
  }
  Runtime rt;
  Log log;
};

}  // namespace

TEST_F(SceneManagerTest, AsyncLoadWaitsForActivationThenReplacesTheScene) {
  rt.GetSceneManager().LoadScene("Login");
  // Login is already loaded at this point, without a Step, so the new object joins it before being
  // marked as kept.
  GameObject& kept = rt.CreateObject("Kept");
  kept.AddComponent<Recorder>(log, "kept");
  kept.DontDestroyOnLoad();
  rt.Step();
  log.clear();

  auto op = rt.GetSceneManager().LoadSceneAsync("Main");
  // Held back like this, the load stops at a progress of 0.9 and leaves the old scene running,
  // however many frames pass.
  op->allowSceneActivation = false;
  int completed = 0;
  op->SetOnCompleted([&] { ++completed; });
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  rt.Step();
  rt.Step();
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_NE(rt.Find("LoginRoot"), nullptr);

  op->allowSceneActivation = true;
  log.clear();
  rt.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(rt.GetSceneManager().GetActiveScene().Name(), "Main");
  EXPECT_EQ(rt.Find("LoginRoot"), nullptr);
  EXPECT_NE(rt.Find("MainChild"), nullptr);
  EXPECT_NE(rt.Find("Kept"), nullptr);
  // The old scene is torn down before the new one is built, the new objects get Start and Update
  // in the same frame, and the active scene is updated before the kept one. Kept gets no Awake or
  // OnEnable again.
  EXPECT_EQ(log, (Log{"login.OnDisable", "login.OnDestroy", "main.Awake", "main.OnEnable", "main.Start",
                      "main.Update", "kept.Update", "main.LateUpdate", "kept.LateUpdate"}));
}

TEST_F(SceneManagerTest, LoadsRunOneAfterAnother) {
  auto first = rt.GetSceneManager().LoadSceneAsync("Login");
  auto second = rt.GetSceneManager().LoadSceneAsync("Main");
  // One frame completes one load; the second waits its turn even though nothing holds it back.
  rt.Step();
  EXPECT_TRUE(first->isDone());
  EXPECT_FALSE(second->isDone());
  rt.Step();
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(rt.GetSceneManager().GetActiveScene().Name(), "Main");
}

TEST_F(SceneManagerTest, UnknownSceneIsRefused) {
  // Loading an unknown name throws, while looking one up just gives null.
  EXPECT_THROW(rt.GetSceneManager().LoadSceneAsync("Nope"), std::invalid_argument);
  EXPECT_EQ(rt.GetSceneManager().GetSceneByName("DontDestroyOnLoad"), &rt.GetSceneManager().GetKeptScene());
  EXPECT_EQ(rt.GetSceneManager().GetSceneByName("Nope"), nullptr);
}

namespace {

// Switches to "Main" from its own Awake, the way a scene's tool object does.
class SwitchOnAwake : public Engine::Component {
 protected:
  void Awake() override { GetRuntime().GetSceneManager().LoadScene("Main"); }
};

}  // namespace

// A load asked for from inside a callback waits for the next frame, so the caller is not freed under it.
TEST_F(SceneManagerTest, LoadFromACallbackOutsideAFrameCompletesInTheNextFrame) {
  const std::vector<std::function<void()>> callers = {
      // Awake of an object of the scene being built.
      [this] {
        rt.GetSceneManager().Register(
            "Tool", [](Runtime& r) { r.CreateObject("Tool").AddComponent<SwitchOnAwake>(); });
        rt.GetSceneManager().LoadScene("Tool");
      },
      // Awake of an object added to the running scene.
      [this] { rt.CreateObject("Tool").AddComponent<SwitchOnAwake>(); },
  };
  for (const auto& call : callers) {
    // Each round starts from Login, as the one before it ended in Main.
    rt.GetSceneManager().LoadScene("Login");
    call();
    // The tool object is still alive after its own Awake asked for its scene to be replaced.
    EXPECT_NE(rt.Find("Tool"), nullptr);
    EXPECT_NE(rt.GetSceneManager().GetActiveScene().Name(), "Main");
    rt.Step();
    EXPECT_EQ(rt.GetSceneManager().GetActiveScene().Name(), "Main");
    EXPECT_EQ(rt.Find("Tool"), nullptr);
  }
}

namespace {

// The search by name or path walked afresh: depth first over the active then the kept scene, destroyed
// objects skipped and, unless includeInactive, switched-off ones with their subtrees; the first segment
// anywhere, then one child per segment.
void Walk(GameObject& o, const std::string& first, const std::string& rest, bool includeInactive,
          std::vector<GameObject*>& out) {
  // Returning here leaves out the children as well, so whatever lies below a switched-off or
  // destroyed object is not found.
  if (o.IsDestroyed() || (!includeInactive && !o.ActiveSelf())) return;
  if (o.Name() == first) {
    // The first segment may match at any depth, but the rest has to follow from that object down.
    GameObject* hit = rest.empty() ? &o : o.FindChild(rest);
    // The checks above cover only the objects walked so far; one found further down the path can
    // be switched off itself.
    if (hit != nullptr && (includeInactive || hit->ActiveInHierarchy())) out.push_back(hit);
  }
  // The walk goes on below a match, so objects of the same name inside each other are both found.
  for (int i = 0; i < o.ChildCount(); ++i) Walk(o.GetChild(i), first, rest, includeInactive, out);
}
std::vector<GameObject*> Walked(Runtime& rt, const std::string& path, bool includeInactive) {
  // Only the first slash splits: "Button/Label" gives "Button" and "Label". Without one, npos
  // makes the first part the whole path.
  const auto slash = path.find('/');
  const std::string first = path.substr(0, slash);
  const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
  std::vector<GameObject*> out;
  for (auto* scene : rt.GetSceneManager().GetLoadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) Walk(*root, first, rest, includeInactive, out);
  }
  return out;
}

}  // namespace

// Objects are found by name without walking the scene; what a search answers, and in which order, is what
// the walk answers, whatever changes.
TEST(SceneSearch, FindsWhatTheWalkFindsInItsOrder) {
  Runtime rt;
  rt.GetSceneManager().Register("Next", [](Runtime& r) { r.CreateObject("Button").CreateChild("Label"); });
  GameObject& panel = rt.CreateObject("Panel");
  GameObject& button = panel.CreateChild("Button");
  button.CreateChild("Label");
  GameObject& dialog = rt.CreateObject("Dialog");
  GameObject& second = dialog.CreateChild("Button");
  second.CreateChild("Label");
  GameObject& other = rt.CreateObject("Other");
  // The empty query matches objects with an empty name, which exist only after the step "unnamed".
  const std::vector<std::string> queries{"Button", "Button/Label", "Label", "Panel/Button",
                                         "Dialog", "Nothing",      ""};
  // Each step builds on the state left by those before it, so their order matters. Between
  // "destroyed" and "freed" the object is marked but not yet cleaned up by a frame. The lambdas
  // hold references, so a step added later must not use an object that is gone by then: second
  // after "freed", dialog after the load.
  const std::vector<std::pair<std::string, std::function<void()>>> steps{
      {"as built", [] {}},
      {"siblings swapped", [&] { dialog.GetTransform().SetAsFirstSibling(); }},
      {"renamed", [&] { other.SetName("Button"); }},
      {"renamed away", [&] { button.SetName("Knob"); }},
      {"renamed back", [&] { button.SetName("Button"); }},
      {"switched off", [&] { dialog.SetActive(false); }},
      {"moved", [&] { other.SetParent(&panel); }},
      {"unnamed", [&] { rt.CreateObject(""); }},
      {"kept across loads", [&] { panel.DontDestroyOnLoad(); }},
      {"destroyed", [&] { second.Destroy(); }},
      {"freed", [&] { rt.Step(); }},
      {"a scene loaded", [&] { rt.GetSceneManager().LoadScene("Next"); }},
  };
  for (const auto& [name, step] : steps) {
    step();
    for (const std::string& query : queries) {
      for (bool includeInactive : {false, true}) {
        const auto walked = Walked(rt, query, includeInactive);
        // The whole list is compared, so the order counts as well as the contents; Find has to
        // give the first entry, or null when there is none.
        EXPECT_EQ(rt.GetSceneManager().FindAll(query, includeInactive), walked) << name << " " << query;
        EXPECT_EQ(rt.GetSceneManager().Find(query, includeInactive),
                  walked.empty() ? nullptr : walked.front())
            << name << " " << query;
      }
    }
  }
  // The loaded scene's button first, then the kept panel's two.
  EXPECT_EQ(rt.GetSceneManager().FindAll("Button").size(), 3u);
}
