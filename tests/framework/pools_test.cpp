/*
 * Checks pools of plain objects, first the bare store with its callbacks and then pools bound in a
 * container. An object is created by a callback or the container, waits in the store, is set up
 * when taken and goes back on return. The store works as a stack and counts idle objects. Bound
 * pools are told apart by tags, and their objects return through an injected handle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "framework/exceptions.h"
#include "framework/pools/di_pool.h"
#include "framework/pools/pool_bind_helpers.h"

namespace pool_test {

using GameFramework::DIPool;
using GameFramework::PoolObject;

struct Coin {
  // Numbers coins in the order they were made, so tests can tell them apart.
  int id = 0;
};
ENGINE_DI_FACTORY(Coin)

struct DIPoolTest : ::testing::Test {
  void SetUp() override {
    // The store asks this callback for each new object, and made counts the calls. A test can then
    // tell a reused coin from a new one.
    pool.SetOnCreateObject([this] {
      auto coin = std::make_shared<Coin>();
      coin->id = ++made;
      return PoolObject::Owned(coin);
    });
    pool.SetOnObjectCreated([this](const PoolObject& o) { calls.push_back("created " + Id(o)); });
    pool.SetOnObjectSetUp([this](const PoolObject& o) { calls.push_back("set up " + Id(o)); });
  }
  static std::string Id(const PoolObject& o) { return std::to_string(o.As<Coin>()->id); }
  DIPool pool;
  int made = 0;
  std::vector<std::string> calls;
};

TEST_F(DIPoolTest, GetOnEmptyMakesExactlyOneAndHandsItOut) {
  PoolObject first = pool.Get();
  EXPECT_EQ(first.As<Coin>()->id, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"created 1", "set up 1"}));
  // The count covers idle objects, and the new coin went straight to the caller.
  EXPECT_EQ(pool.GetTotalPoolObjectCount(), 0);
  pool.Get();  // grows again, no upper limit
  EXPECT_EQ(made, 2);
}

TEST_F(DIPoolTest, LastReturnedIsTakenFirstAndResetDecidesWhatIsHandedOut) {
  pool.SetCapacity(2);
  // Makes coins 1 and 2 up front. Coin 2 went in last, so it comes out first as a, and coin 1
  // becomes b.
  pool.InstantiatePoolObject();
  EXPECT_EQ(pool.GetTotalPoolObjectCount(), 2);
  PoolObject a = pool.Get();
  PoolObject b = pool.Get();
  EXPECT_EQ(Id(a), "2");
  pool.Return(a);
  pool.Return(b);
  // b was returned last, so it is on top. It stays out from here on, leaving a alone in the store.
  EXPECT_EQ(pool.Get(), b);
  // What this callback returns is what Get hands out, so it could also swap in another object.
  pool.SetOnResetObject([](const PoolObject& o) {
    o.As<Coin>()->id *= 10;
    return o;
  });
  // The remaining coin is a with id 2, which the reset turns into 20.
  EXPECT_EQ(pool.Get().As<Coin>()->id, 20);
  EXPECT_EQ(made, 2);
}

TEST_F(DIPoolTest, ReturningTwiceIsRefusedAndLeavesTheStoreAsItWas) {
  PoolObject a = pool.Get();
  pool.Return(a);
  try {
    pool.Return(a);
    FAIL() << "no exception";
  } catch (const GameFramework::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Can't return object that have been returned! returnObject : pool_test::Coin");
  }
  // A second entry for the same coin would let two callers receive it at once.
  EXPECT_EQ(pool.GetTotalPoolObjectCount(), 1);
}

// A plain pooled object that gives itself back through the handle the container injected.
struct BallPoolTag {};
// The tags are empty types that serve to tell two bindings of the same pool class apart.
struct CoinPoolTag {};
struct Ball : GameFramework::INormalPoolObject {
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&Ball::SetReturnHelper>>;
  void SetReturnHelper(std::shared_ptr<GameFramework::NormalObjectReturnHelper> helper) override {
    helper_ = std::move(helper);
  }
  // Uses the handle without a check, so the container must have injected it first.
  void Return() override { helper_->ReturnToPool(this); }
  std::shared_ptr<GameFramework::NormalObjectReturnHelper> helper_;
  bool setUp = false;
};
ENGINE_DI_FACTORY(Ball)
struct Shooter {
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameFramework::NormalObjectPool, BallPoolTag>,
                                  Engine::DI::Tagged<GameFramework::NormalObjectPool, CoinPoolTag>>;
  // Both parameters have the same type, so their order must match the tags in Inject. A swap would
  // still compile.
  Shooter(std::shared_ptr<GameFramework::NormalObjectPool> b,
          std::shared_ptr<GameFramework::NormalObjectPool> c)
      : balls(std::move(b)), coins(std::move(c)) {}
  std::shared_ptr<GameFramework::NormalObjectPool> balls, coins;
};
ENGINE_DI_FACTORY(Shooter)

TEST(NormalObjectPoolBinding, EachTaggedPoolHasItsOwnStoreFactoryAndReturnHandle) {
  Engine::DI::Kernel kernel;
  GameFramework::SceneObjectPoolBindingExtension::ToObjectPool<Ball>(
      kernel.Bind<GameFramework::NormalObjectPool>(), "BallPool")
      .SetPoolCapacity(3)
      .OnPoolObjectActivation([](const PoolObject& o) { o.As<Ball>()->setUp = true; })
      .SetInjectTarget<BallPoolTag>();
  GameFramework::SceneObjectPoolBindingExtension::ToObjectPool<Coin>(
      kernel.Bind<GameFramework::NormalObjectPool>(), "CoinPool")
      .SetInjectTarget<CoinPoolTag>();
  auto shooter = kernel.Get<Shooter>();
  ASSERT_NE(shooter->balls, shooter->coins);
  // A second Shooter receives the same pool, so objects returned through one can be taken through
  // the other.
  EXPECT_EQ(shooter->balls, kernel.Get<Shooter>()->balls);

  shooter->balls->InstantiatePoolObject();
  EXPECT_EQ(shooter->balls->Store().GetTotalPoolObjectCount(), 3);
  shooter->coins->InstantiatePoolObject();
  EXPECT_EQ(shooter->coins->Store().GetTotalPoolObjectCount(), 1);  // the builder's capacity 1 wins over 5

  auto ball = shooter->balls->Get<Ball>();
  EXPECT_TRUE(ball->setUp);
  ball->Return();
  // Taking the ball left 2 idle, and its return brings the count back to 3.
  EXPECT_EQ(shooter->balls->Store().GetTotalPoolObjectCount(), 3);
  EXPECT_EQ(shooter->balls->Get<Ball>(), ball);
  // Asking for a type the pool does not hold is an error, not a null result.
  EXPECT_THROW(shooter->balls->Get<Coin>(), GameFramework::InvalidOperationException);
}

// Asks for the ball pool alone, because the next test binds no coin pool.
struct Launcher {
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameFramework::NormalObjectPool, BallPoolTag>>;
  explicit Launcher(std::shared_ptr<GameFramework::NormalObjectPool> b) : balls(std::move(b)) {}
  std::shared_ptr<GameFramework::NormalObjectPool> balls;
};
ENGINE_DI_FACTORY(Launcher)

TEST(NormalObjectPoolBinding, ObjectsEndWithTheirPoolAndOneKeptLongerReturnsToNothing) {
  // The weak pointer watches one ball without keeping it alive, while the shared one holds the
  // other past the end of its pool.
  std::weak_ptr<Ball> idle;
  std::shared_ptr<Ball> kept;
  {
    Engine::DI::Kernel kernel;
    GameFramework::SceneObjectPoolBindingExtension::ToObjectPool<Ball>(
        kernel.Bind<GameFramework::NormalObjectPool>(), "BallPool")
        .SetPoolCapacity(2)
        .SetInjectTarget<BallPoolTag>();
    auto launcher = kernel.Get<Launcher>();
    launcher->balls->InstantiatePoolObject();
    kept = launcher->balls->Get<Ball>();
    idle = launcher->balls->Get<Ball>();
    // No shared pointer to this ball is kept here, so lock() relies on the pool side keeping
    // handed-out balls alive.
    idle.lock()->Return();
    ASSERT_EQ(launcher->balls->Store().GetTotalPoolObjectCount(), 1);
  }
  // The idle ball held its pool's return handle; neither keeps the other alive.
  EXPECT_TRUE(idle.expired());
  // The pool is gone by now, but the ball still has its handle, so the call must end quietly.
  kept->Return();
  std::weak_ptr<Ball> last = kept;
  kept.reset();
  // The test held the last reference, which shows that the late return stored the ball nowhere.
  EXPECT_TRUE(last.expired());
}

}  // namespace pool_test
