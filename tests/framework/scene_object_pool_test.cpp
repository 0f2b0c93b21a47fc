/*
 * Checks pools of scene objects, from binding in a module to reuse. A module binds a pool from an
 * object template, the container passes it to a Shooter, and the pool places its objects under a
 * repository object in the scene. Balls are set up when taken, and on return they hide themselves
 * and go back under that repository. The fixture must load the module before it asks the container
 * for a pool.
 */
#include <gtest/gtest.h>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/bases/views.h"
#include "framework/exceptions.h"
#include "framework/kernel/scene_module.h"
#include "framework/pools/pool_bind_helpers.h"

namespace scene_pool_test {

using GameFramework::PoolObject;
using GameFramework::SceneObjectPool;

// Tags separate two bindings of the same pool class, and each consumer names the one it wants.
struct BallPoolTag {};
struct OtherPoolTag {};

// A pooled view: gets its return handle from the container, hides itself and goes back.
class BallView : public GameFramework::SceneObjectViewBase, public GameFramework::IPoolObject {
 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&BallView::SetReturnHelper>>;
  // The container calls this through InjectProperties when it makes the ball. Return depends on
  // it.
  void SetReturnHelper(std::shared_ptr<GameFramework::PoolObjectReturnHelper> helper) override {
    helper_ = std::move(helper);
  }
  void Return() override {
    // Hiding comes first, so the ball is already inactive when it enters the store.
    Hide();
    helper_->ReturnToPool(this);
  }
  // Counts activations, which lets a test see that taking a ball ran its set-up.
  int setUps = 0;

 protected:
  // Reached through SetUp, which the module's activation callback calls.
  void SetUpHook_() override { ++setUps; }

 private:
  std::shared_ptr<GameFramework::PoolObjectReturnHelper> helper_;
};

struct Shooter {
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<SceneObjectPool, BallPoolTag>>;
  explicit Shooter(std::shared_ptr<SceneObjectPool> pool) : balls(std::move(pool)) {}
  std::shared_ptr<SceneObjectPool> balls;
};
ENGINE_DI_FACTORY(Shooter)

class PoolModule : public GameFramework::SceneModule {
 public:
  // Both fields must be set before Load, because Load reads them while binding.
  Engine::ObjectTemplate ball;
  bool secondPoolSameName = false;
  void Load() override {
    // Uses the kernel given by SetKernel, so that call must come before Load.
    ToSceneObjectPool<BallView>(kernel_->Bind<SceneObjectPool>(), ball)
        .CreatePoolRepository("BallRepository")
        .SetPoolCapacity(2)
        .OnPoolObjectActivation([](const PoolObject& o) { o.As<BallView>()->SetUp(); })
        .SetInjectTarget<BallPoolTag>();
    // This pool has its own tag but uses the same template, so both pools share the name "Ball".
    if (secondPoolSameName)
      ToSceneObjectPool<BallView>(kernel_->Bind<SceneObjectPool>(), ball).SetInjectTarget<OtherPoolTag>();
  }
};

struct SceneObjectPoolTest : ::testing::Test {
  // The order matters: the runtime is bound first, then the module gets its template, flag and
  // kernel, and Load comes last. The runtime and kernel are passed without ownership because the
  // fixture holds them.
  void Load(bool secondPoolSameName = false) {
    kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    auto* module = runtime.CreateObject("Modules").AddComponent<PoolModule>();
    module->ball = ball;
    module->secondPoolSameName = secondPoolSameName;
    module->SetKernel(Engine::DI::NonOwning(&kernel));
    module->Load();
  }
  Engine::Runtime runtime;
  // Declared after the runtime and so destroyed before it, which keeps the runtime valid for as
  // long as the kernel refers to it.
  Engine::DI::Kernel kernel;
  // The function runs on each object made from the template and gives it its view.
  Engine::ObjectTemplate ball{"Ball", [](Engine::GameObject& o) { o.AddComponent<BallView>(); }};
};

TEST_F(SceneObjectPoolTest, FillsUnderTheRepositoryHandsOutActiveAndTakesBackLastInFirstOut) {
  Load();
  // The Shooter is dropped after this line, while the shared pointer keeps the pool in use.
  auto pool = kernel.Get<Shooter>()->balls;
  pool->InstantiatePoolObject();
  Engine::GameObject* repository = runtime.Find("BallRepository");
  // Stops the test here if the repository is missing, since the next lines use the pointer.
  ASSERT_NE(repository, nullptr);
  EXPECT_EQ(repository->ChildCount(), 2);
  EXPECT_EQ(pool->Store().GetTotalPoolObjectCount(), 2);

  auto a = pool->Get<BallView>();
  auto b = pool->Get<BallView>();
  EXPECT_EQ(a->setUps, 1);
  EXPECT_TRUE(a->GetGameObject().ActiveSelf());
  // Moves the ball to the scene root, so the later parent check proves that returning it put it
  // back.
  b->GetTransform().SetParent(nullptr);
  // b goes in before a, so a is on top and comes out first.
  b->Return();
  a->Return();
  EXPECT_FALSE(b->IsActive());
  EXPECT_EQ(b->GetTransform().Parent(), &repository->GetTransform());  // back under the repository
  EXPECT_EQ(pool->Get<BallView>(), a);
  EXPECT_EQ(pool->Get<BallView>(), b);
  auto grown = pool->Get<BallView>();  // empty: one more is made
  EXPECT_EQ(grown->setUps, 1);
  // The extra ball also lies under the repository, next to the first two.
  EXPECT_EQ(repository->ChildCount(), 3);
}

TEST_F(SceneObjectPoolTest, ReturningTwiceNamesTheObjectAndChangesNothing) {
  Load();
  auto pool = kernel.Get<Shooter>()->balls;
  // The pool was not filled beforehand, so this makes its one ball.
  auto ball = pool->Get<BallView>();
  ball->Return();
  try {
    ball->Return();
    FAIL() << "no exception";
  } catch (const GameFramework::ArgumentException& e) {
    EXPECT_STREQ(
        e.what(),
        "Can't return object that have been returned! returnObject : Ball (scene_pool_test::BallView)");
  }
  // The refused return adds no second entry for the same ball.
  EXPECT_EQ(pool->Store().GetTotalPoolObjectCount(), 1);
}

TEST_F(SceneObjectPoolTest, PoolsFromTemplatesWithTheSameNameCollide) {
  Load(/*secondPoolSameName=*/true);
  // Load binds both pools without complaint. The clash comes up when the container builds the
  // Shooter, although that needs just one of the two pools.
  EXPECT_THROW(kernel.Get<Shooter>(), Engine::DI::ActivationException);
}

}  // namespace scene_pool_test

namespace scene_pool_test {

// A scene component that a pool can take its repository from.
struct Shelf : Engine::Component {};

// Where new and returned objects lie, for each way a module names the repository.
TEST(SceneObjectPoolRepository, NewAndReturnedObjectsLieUnderOneRepository) {
  // The forms differ in whether the module gives a component type, a name, both or neither for the
  // repository.
  enum class Form { TypeAndName, TypeOnly, NameOnly, Nothing };
  struct Case {
    Form form;
    std::string parentName;   // the repository's name
    std::string grandParent;  // its parent's name, "" for a scene root
  };
  const std::vector<Case> cases = {
      {Form::TypeAndName, "Balls", "Shelf"},
      {Form::TypeOnly, "Shelf", ""},
      {Form::NameOnly, "Balls", ""},
      {Form::Nothing, "", ""},
  };
  for (const auto& c : cases) {
    // Each case gets its own scene and container, so objects and bindings from an earlier case
    // cannot affect it.
    Engine::Runtime runtime;
    Engine::DI::Kernel kernel;
    kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    // The Shelf is in the scene in every case, so the forms that do not mention it must leave it
    // alone.
    kernel.Bind<Shelf>().ToConstant(
        Engine::DI::NonOwning(runtime.CreateObject("Shelf").AddComponent<Shelf>()));
    Engine::ObjectTemplate ball{"Ball", [](Engine::GameObject& o) { o.AddComponent<BallView>(); }};
    // The helper is kept in a variable so that the repository can be chosen before SetInjectTarget
    // completes the binding.
    auto helper = GameFramework::SceneObjectPoolBindingExtension::ToSceneObjectPool<BallView>(
        kernel.Bind<SceneObjectPool>(), ball, "Module");
    switch (c.form) {
      case Form::TypeAndName:
        // Makes a new object "Balls" below the one that carries the Shelf.
        helper.CreatePoolRepository<Shelf>("Balls");
        break;
      case Form::TypeOnly:
        // Uses the Shelf's own object as the repository, with no new object in between.
        helper.GetPoolRepositoryFromObject<Shelf>();
        break;
      case Form::NameOnly:
        // With no type given, "Balls" stands at the scene root.
        helper.CreatePoolRepository("Balls");
        break;
      case Form::Nothing:
        break;
    }
    helper.SetInjectTarget<BallPoolTag>();

    auto pool = kernel.Get<Shooter>()->balls;
    auto made = pool->Get<BallView>();
    Engine::Transform* repository = made->GetTransform().Parent();
    // Even the case that names no repository must give the ball a parent.
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(repository->GetGameObject().Name(), c.parentName);
    Engine::Transform* above = repository->Parent();
    // A repository at the scene root has no parent, so the null check comes before its name is
    // read.
    EXPECT_EQ(above != nullptr ? above->GetGameObject().Name() : "", c.grandParent);

    // Takes the ball out of the repository first, since otherwise the check after Return would
    // pass without any move.
    made->GetTransform().SetParent(nullptr);
    made->Return();
    EXPECT_EQ(made->GetTransform().Parent(), repository);
    // The same ball is handed out again and stays under the repository while in use.
    EXPECT_EQ(pool->Get<BallView>()->GetTransform().Parent(), repository);
  }
}

}  // namespace scene_pool_test
