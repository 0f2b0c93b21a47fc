/*
 * Covers the base classes for views, scene singletons and presenters, and the holder of the
 * process-wide kernel. Small derived classes count their hook calls, since the bases do the work
 * and leave only hooks to the subclass. View tests share a runtime that owns the objects, and they
 * compare local with world state after parents change.
 */
#include <gtest/gtest.h>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/bases/presenter_base.h"
#include "framework/bases/scene_singleton_base.h"
#include "framework/bases/singleton_base.h"
#include "framework/bases/views.h"
#include "framework/kernel/kernel_initializer.h"

namespace bases_test {

using Engine::Vector3;

// Makes the protected hook observable: the public SetUp is expected to reach it once per call.
class PlainView : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override { ++setUps; }

 public:
  int setUps = 0;
};

struct ViewTest : ::testing::Test {
  // Returns a reference to a component that stays with its object in the runtime, so it is valid
  // only while that object exists.
  PlainView& ViewAt(const std::string& name, Vector3 localPosition) {
    Engine::GameObject& o = runtime.CreateObject(name);
    o.GetTransform().SetLocalPosition(localPosition);
    return *o.AddComponent<PlainView>();
  }
  Engine::Runtime runtime;
};

TEST_F(ViewTest, IsActiveReadsTheOwnFlagOnlyAndShowHideSwitchIt) {
  PlainView& parent = ViewAt("Parent", {});
  PlainView& child = ViewAt("Child", {});
  parent.AddChild(child);
  parent.Hide();
  // The child's own flag is still set although the hidden parent makes it inactive in the
  // hierarchy. Code that needs real visibility has to ask the game object.
  EXPECT_TRUE(child.IsActive());
  EXPECT_FALSE(child.GetGameObject().ActiveInHierarchy());
  child.Hide();
  EXPECT_FALSE(child.IsActive());
  child.Show();
  EXPECT_TRUE(child.IsActive());
  child.SetUp();
  EXPECT_EQ(child.setUps, 1);
}

TEST_F(ViewTest, ReparentingKeepsLocalValuesOrTheWorldPosition) {
  PlainView& parent = ViewAt("Parent", {10, 0, 0});
  PlainView& kept = ViewAt("Kept", {1, 2, 3});
  parent.AddChild(kept);
  EXPECT_EQ(kept.GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
  // Local values are kept, so the child shifts by its parent: 10 + 1 = 11 on x.
  EXPECT_EQ(kept.GetTransform().Position(), (Vector3{11, 2, 3}));

  PlainView& plain = ViewAt("ByTransform", {1, 0, 0});
  parent.AddChild(plain.GetTransform());
  EXPECT_EQ(plain.GetTransform().LocalPosition(), (Vector3{1, 0, 0}));

  PlainView& world = ViewAt("World", {1, 0, 0});
  world.SetParentStayWorldPosition(parent.GetTransform());
  EXPECT_EQ(world.GetTransform().Position(), (Vector3{1, 0, 0}));
  // Here the world position is kept and the local one is recomputed as 1 - 10 = -9.
  EXPECT_EQ(world.GetTransform().LocalPosition(), (Vector3{-9, 0, 0}));
}

class Announcer : public GameFramework::SceneSingletonBase<Announcer> {};

TEST_F(ViewTest, SceneSingletonFindsTheActiveInstanceAndReportsEachMissingAccess) {
  EXPECT_EQ(Announcer::GetInstance(runtime), nullptr);
  // The second lookup is deliberate: the error is expected once per failed access, so two lookups
  // must leave two lines.
  EXPECT_EQ(Announcer::GetInstance(runtime), nullptr);
  // The text holds the qualified type name, so renaming the class or its namespace changes the
  // expected line.
  const std::string line = "An instance of bases_test::Announcer is needed in the scene, but there is none.";
  int errors = 0;
  for (const auto& l : runtime.GetConsole().Lines())
    if (l.level == Engine::ConsoleLevel::Error && l.text == line) ++errors;
  EXPECT_EQ(errors, 2);

  Engine::GameObject& holder = runtime.CreateObject("Announcer");
  Announcer* announcer = holder.AddComponent<Announcer>();
  EXPECT_EQ(Announcer::GetInstance(runtime), announcer);
  holder.Destroy();
  // The Step lets the destruction finish before the lookup, which must then give null and not the
  // old pointer.
  runtime.Step();
  EXPECT_EQ(Announcer::GetInstance(runtime), nullptr);
}

class CountingPresenter : public GameFramework::PresenterBase {
 public:
  void SetUp() override {}
  void Initialize() override {}
  int updates = 0;

 protected:
  void OnShow_() override {}
  void OnHide_() override {}
  void OnUpdate_() override { ++updates; }
};
ENGINE_DI_FACTORY(CountingPresenter)

TEST(PresenterBase, UpdatesOnlyWhileShown) {
  CountingPresenter presenter;
  // A new presenter is already active, so this update counts. The one after Hide does not and the
  // one after Show does, which makes two.
  presenter.OnUpdate();
  presenter.Hide();
  presenter.OnUpdate();
  EXPECT_FALSE(presenter.IsActive());
  presenter.Show();
  presenter.OnUpdate();
  EXPECT_EQ(presenter.updates, 2);
}

TEST(KernelInitializer, IsOneInstanceAndInitialKernelStartsOverWithAFreshContainer) {
  auto& initializer = GameFramework::KernelInitializer::GetInstance();
  EXPECT_EQ(&initializer, &GameFramework::KernelInitializer::GetInstance());
  // The old container is kept in a local so that it can still be asked about its disposal and
  // compared with its successor.
  auto before = initializer.GetKernel();
  before->Bind<CountingPresenter>().ToSelf().InSingletonScope();
  initializer.InitialKernel();
  EXPECT_TRUE(before->IsDisposed());
  EXPECT_NE(initializer.GetKernel(), before);
}

}  // namespace bases_test
