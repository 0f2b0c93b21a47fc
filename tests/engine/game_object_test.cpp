/*
 * Builds small object trees in a fresh Runtime for each test and checks the rules that hold them
 * together: activity passed down from parents, sibling order, reparenting, lookup by component,
 * name or path, and destruction. The runtime's scenes own the objects, so the tests work with
 * plain references. Destruction has two steps: Destroy flags the subtree at once, while the
 * callbacks and the removal wait for the next Step.
 */
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "lifecycle_recorder.h"

using Engine::GameObject;
using Engine::Runtime;
using EngineTest::Log;
using EngineTest::Recorder;

namespace {

class Marker : public Engine::Component {
 public:
  explicit Marker(int id) : id(id) {}
  int id;
};
// Differs from Marker only in its type, which shows whether a lookup for the base class also finds
// derived components.
class OtherMarker : public Marker {
 public:
  using Marker::Marker;
};

// Reduces the found components to their ids, so one comparison covers both which were found and in
// what order.
std::vector<int> Ids(const std::vector<Marker*>& markers) {
  std::vector<int> ids;
  for (auto* m : markers) ids.push_back(m->id);
  return ids;
}

}  // namespace

TEST(GameObject, ActiveInHierarchyFollowsParents) {
  Runtime rt;
  GameObject& a = rt.CreateObject("A");
  GameObject& b = a.CreateChild("B");
  GameObject& c = b.CreateChild("C");
  a.SetActive(false);
  // The parent's switch does not touch the child's own flag, which is why turning A on again is
  // enough to bring C back.
  EXPECT_TRUE(c.ActiveSelf());
  EXPECT_FALSE(c.ActiveInHierarchy());
  a.SetActive(true);
  EXPECT_TRUE(c.ActiveInHierarchy());
  EXPECT_EQ(c.Path(), "A/B/C");
  EXPECT_EQ(c.GetScene(), &rt.GetSceneManager().GetActiveScene());
}

TEST(GameObject, ChildrenKeepOrderAndSiblingIndexMoves) {
  Runtime rt;
  GameObject& p = rt.CreateObject("P");
  GameObject& a = p.CreateChild("a");
  GameObject& b = p.CreateChild("b");
  GameObject& c = p.CreateChild("c");
  EXPECT_EQ(b.GetSiblingIndex(), 1);
  // Moving c from the end to index 0 pushes the others back by one: a, b, c becomes c, a, b.
  c.SetSiblingIndex(0);
  EXPECT_EQ(p.GetChildren(), (std::vector<GameObject*>{&c, &a, &b}));
  a.GetTransform().SetAsLastSibling();
  EXPECT_EQ(p.GetChildren(), (std::vector<GameObject*>{&c, &b, &a}));
  EXPECT_EQ(a.Parent(), &p);
}

TEST(GameObject, ReparentMovesOwnershipAndRefusesCycles) {
  Runtime rt;
  GameObject& a = rt.CreateObject("A");
  GameObject& b = rt.CreateObject("B");
  GameObject& child = a.CreateChild("child");
  // The object keeps its address when its owner changes, so the reference taken before the move
  // still names it.
  child.SetParent(&b);
  EXPECT_EQ(a.ChildCount(), 0);
  EXPECT_EQ(&b.GetChild(0), &child);
  // child sits under B by now, so hanging B below it would close a loop that no root leads to.
  EXPECT_THROW(b.SetParent(&child), std::invalid_argument);
  child.SetParent(nullptr);
  // A null parent turns child into a root of the scene, so A, B and child make three.
  EXPECT_EQ(rt.GetSceneManager().GetActiveScene().RootCount(), 3);
}

TEST(GameObject, LayerTagAndName) {
  Runtime rt;
  GameObject& o = rt.CreateObject("o");
  EXPECT_EQ(o.Tag(), "Untagged");
  o.SetLayer(5);
  o.SetTag("Pet");
  o.SetName("cat");
  EXPECT_EQ(o.Layer(), 5);
  EXPECT_TRUE(o.CompareTag("Pet"));
  EXPECT_EQ(rt.Find("cat"), &o);
}

TEST(GameObject, ComponentLookupOnObjectChildrenAndParents) {
  Runtime rt;
  GameObject& root = rt.CreateObject("root");
  GameObject& a = root.CreateChild("a");
  GameObject& a1 = a.CreateChild("a1");
  GameObject& b = root.CreateChild("b");
  GameObject& hidden = root.CreateChild("hidden");
  // a1 gets its 3 before a gets its 2, yet the searches below must give 2 first: the result
  // follows the tree and not the time of attaching.
  a1.AddComponent<Marker>(3);
  a.AddComponent<Marker>(2);
  b.AddComponent<Marker>(4);
  hidden.AddComponent<Marker>(9);
  root.AddComponent<OtherMarker>(1);
  root.AddComponent<Marker>(0);
  hidden.SetActive(false);

  EXPECT_EQ(root.GetComponent<Marker>()->id, 1);  // derived types match, in attach order
  EXPECT_EQ(Ids(root.GetComponents<Marker>()), (std::vector<int>{1, 0}));
  EXPECT_EQ(Ids(root.GetComponentsInChildren<Marker>()), (std::vector<int>{1, 0, 2, 3, 4}));
  EXPECT_EQ(Ids(root.GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 0, 2, 3, 4, 9}));
  EXPECT_EQ(a.GetComponentInChildren<Marker>()->id, 2);
  // The starting object gets no exception: being inactive, its own marker is passed over unless
  // inactive ones are asked for.
  EXPECT_EQ(hidden.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(hidden.GetComponentInChildren<Marker>(true)->id, 9);
  // The walk upwards begins at the object itself. a1 has no OtherMarker, so the search climbs past
  // a to the root; for Marker it stops at once with 3.
  EXPECT_EQ(a1.GetComponentInParent<OtherMarker>()->id, 1);
  EXPECT_EQ(a1.GetComponentInParent<Marker>()->id, 3);
  EXPECT_EQ(hidden.GetComponentInParent<Marker>()->id, 1);  // its own inactive one is skipped
  EXPECT_EQ(hidden.GetComponentInParent<Marker>(true)->id, 9);
  EXPECT_EQ(root.GetComponent<Engine::Transform>(), &root.GetTransform());
}

TEST(GameObject, FindByNameAndPathAcrossLoadedScenes) {
  Runtime rt;
  GameObject& ui = rt.CreateObject("UI");
  GameObject& page = ui.CreateChild("LoginPageView");
  GameObject& btn = page.CreateChild("localLoginBtn_");
  GameObject& kept = rt.CreateObject("Kept");
  // Moves Kept out of the active scene, so finding its child Inner below proves that the search
  // covers more than that scene.
  kept.DontDestroyOnLoad();
  GameObject& keptChild = kept.CreateChild("Inner");

  EXPECT_EQ(rt.Find("localLoginBtn_"), &btn);
  // Without a leading slash the path may start at any depth; with one, its first name must be a
  // root.
  EXPECT_EQ(rt.Find("LoginPageView/localLoginBtn_"), &btn);
  EXPECT_EQ(rt.Find("/UI/LoginPageView/localLoginBtn_"), &btn);
  EXPECT_EQ(rt.Find("/LoginPageView"), nullptr);  // not a root
  EXPECT_EQ(rt.Find("Inner"), &keptChild);
  EXPECT_EQ(rt.Find("nothing"), nullptr);
  page.SetActive(false);
  // Switching off the page is enough to hide the button from Find, while FindAny and FindChild
  // still reach it.
  EXPECT_EQ(rt.Find("localLoginBtn_"), nullptr);
  EXPECT_EQ(rt.FindAny("LoginPageView/localLoginBtn_"), &btn);
  EXPECT_EQ(ui.FindChild("LoginPageView/localLoginBtn_"), &btn);
}

// A name search over a tree with repeated names: the first child's whole subtree comes before the second
// child, a child before its own children, and the object itself is never compared.
TEST(GameObject, FindDescendantSearchesDepthFirstSkippingTheObjectItself) {
  Runtime rt;
  GameObject& cat = rt.CreateObject("Bone");
  GameObject& first = cat.CreateChild("Spine");
  GameObject& deepBone = first.CreateChild("Leg").CreateChild("Bone");
  GameObject& second = cat.CreateChild("Bone");
  GameObject& spineUnderSecond = second.CreateChild("Spine");
  // The visit goes Spine, Leg, Bone and only then to the second child, so the deeper Bone wins
  // over the one right below the object.
  EXPECT_EQ(cat.FindDescendant("Bone"), &deepBone);
  EXPECT_EQ(cat.FindDescendant("Spine"), &first);
  EXPECT_EQ(second.FindDescendant("Spine"), &spineUnderSecond);
  first.SetActive(false);
  EXPECT_EQ(cat.FindDescendant("Bone"), &deepBone);  // inactive ones count
  first.Destroy();
  // No Step has run since Destroy, yet the flagged subtree is already passed over and the second
  // Bone is the first match.
  EXPECT_EQ(cat.FindDescendant("Bone"), &second);
  EXPECT_EQ(cat.FindDescendant("Tail"), nullptr);
}

TEST(GameObject, DestroyFlagsAtOnceAndFreesAtEndOfFrame) {
  Runtime rt;
  Log log;
  GameObject& a = rt.CreateObject("A");
  a.AddComponent<Recorder>(log, "a");
  a.CreateChild("B").AddComponent<Recorder>(log, "b");
  // One frame runs first so that whatever the components log on starting is cleared, leaving only
  // the teardown to compare.
  rt.Step();
  log.clear();
  a.Destroy();
  EXPECT_TRUE(a.IsDestroyed());
  EXPECT_TRUE(a.GetChild(0).IsDestroyed());
  EXPECT_EQ(rt.Find("A"), nullptr);
  // Destroy itself makes no callbacks, so code that calls it does not run into OnDisable or
  // OnDestroy halfway through.
  EXPECT_TRUE(log.empty());
  rt.Step();
  // No more updates once destroyed; the whole subtree is disabled, then destroyed.
  EXPECT_EQ(log, (Log{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
  EXPECT_EQ(rt.GetSceneManager().GetActiveScene().RootCount(), 0);
}

TEST(GameObject, DontDestroyOnLoadOnlyForRoots) {
  Runtime rt;
  GameObject& a = rt.CreateObject("A");
  GameObject& b = a.CreateChild("B");
  // On a child the call only logs a message. B is kept later because its root is, not through a
  // setting of its own.
  b.DontDestroyOnLoad();
  EXPECT_FALSE(b.IsKeptAcrossLoads());
  EXPECT_TRUE(rt.GetConsole().Contains("DontDestroyOnLoad only works for root GameObjects"));
  a.DontDestroyOnLoad();
  EXPECT_TRUE(b.IsKeptAcrossLoads());
  EXPECT_EQ(a.GetScene()->Name(), "DontDestroyOnLoad");
}

TEST(ObjectRef, EmptiesWhenTheObjectIsDestroyedAndFreed) {
  Runtime rt;
  GameObject& o = rt.CreateObject("o");
  Engine::ObjectRef ref(o);
  EXPECT_EQ(ref.Get(), &o);
  o.Destroy();
  // The reference reads as empty from the moment of the flag, before the object is gone. After the
  // Step only ref may be asked, no longer o.
  EXPECT_FALSE(ref);
  rt.Step();
  EXPECT_EQ(ref.Get(), nullptr);
}
