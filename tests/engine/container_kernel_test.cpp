/*
 * Binds small classes in a kernel, requests them and checks which instance comes back, what was
 * injected and in which order. Leaf, Other and Branch write their construction to a shared trace,
 * as Leaf and Branch do their destruction, so order can be compared as a list of strings. Other
 * classes record callbacks or setter calls in lists of their own. The fixture gives each test a
 * fresh kernel and an empty trace; tests that need separate bindings for one interface make
 * further kernels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"

namespace {

using Engine::DI::Context;
using Engine::DI::Deps;
using Engine::DI::Kernel;
using Engine::DI::Prop;
using Engine::DI::Props;
using Engine::DI::Tagged;

// Shared by all tests in the file, so the fixture clears it before each one.
std::vector<std::string> trace;

struct Leaf {
  Leaf() { trace.push_back("Leaf"); }
  ~Leaf() { trace.push_back("~Leaf"); }
};
struct Other {
  Other() { trace.push_back("Other"); }
};
struct Branch {
  using Inject = Deps<Leaf, Other>;
  Branch(std::shared_ptr<Leaf> l, std::shared_ptr<Other> o) : leaf(std::move(l)), other(std::move(o)) {
    trace.push_back("Branch");
  }
  // A destructor's body runs before the members are released, so this entry comes before that of a
  // Leaf which only the Branch still holds.
  ~Branch() { trace.push_back("~Branch"); }
  std::shared_ptr<Leaf> leaf;
  std::shared_ptr<Other> other;
};

struct IService {
  virtual ~IService() = default;
  virtual std::string Name() const = 0;
};
struct ServiceA : IService {
  std::string Name() const override { return "A"; }
};
struct ServiceB : IService {
  std::string Name() const override { return "B"; }
};

ENGINE_DI_FACTORY_DECL(Leaf)
ENGINE_DI_FACTORY_DECL(Other)
ENGINE_DI_FACTORY_DECL(Branch)
ENGINE_DI_FACTORY_DECL(ServiceA)
ENGINE_DI_FACTORY_DECL(ServiceB)
ENGINE_DI_FACTORY(Leaf)
ENGINE_DI_FACTORY(Other)
ENGINE_DI_FACTORY(Branch)
ENGINE_DI_FACTORY(ServiceA)
ENGINE_DI_FACTORY(ServiceB)

class ContainerTest : public ::testing::Test {
 protected:
  void SetUp() override { trace.clear(); }
  Kernel kernel_;
};

TEST_F(ContainerTest, SingletonIsSharedTransientAndUnboundAreNewPerRequest) {
  kernel_.Bind<Leaf>().ToSelf().InSingletonScope();
  kernel_.Bind<Other>().ToSelf();
  EXPECT_EQ(kernel_.Get<Leaf>(), kernel_.Get<Leaf>());
  EXPECT_NE(kernel_.Get<Other>(), kernel_.Get<Other>());
  auto first = kernel_.Get<Branch>();  // no binding: made anew, dependencies injected
  auto second = kernel_.Get<Branch>();
  EXPECT_NE(first, second);
  // Scope is decided per dependency: both branches share the singleton Leaf, but each has an Other
  // of its own.
  EXPECT_EQ(first->leaf, second->leaf);
  EXPECT_NE(first->other, second->other);
}

TEST_F(ContainerTest, ConstructorDependenciesAreMadeInParameterOrder) {
  auto branch = kernel_.Get<Branch>();
  // C++ leaves the evaluation order of function arguments open, so left to right is a promise the
  // container itself has to keep. Branch comes last because its constructor takes the other two.
  EXPECT_EQ(trace, (std::vector<std::string>{"Leaf", "Other", "Branch"}));
}

TEST_F(ContainerTest, BindsToImplementationConstantProviderAndMethod) {
  kernel_.Bind<IService>().To<ServiceA>().InSingletonScope();
  EXPECT_EQ(kernel_.Get<IService>()->Name(), "A");

  Kernel constant;
  auto b = std::make_shared<ServiceB>();
  constant.Bind<IService>().ToConstant(b);
  EXPECT_EQ(constant.Get<IService>(), b);

  struct Provider : Engine::DI::IProvider<IService> {
    std::shared_ptr<IService> Create(Context& context) override {
      // Notes which binding asked and in which scope, one entry for each time the provider really
      // runs.
      seen.push_back(context.GetBinding().Name() + "@" + std::to_string(context.ScopeId()));
      return std::make_shared<ServiceB>();
    }
    std::vector<std::string> seen;
  };
  Kernel provided;
  auto provider = std::make_shared<Provider>();
  // One provider serves two bindings of the same interface; the names keep the requests apart.
  provided.Bind<IService>().ToProvider(provider).Named("single").InSingletonScope();
  provided.Bind<IService>().ToProvider(provider).Named("each");
  provided.Get<IService>("single");
  provided.Get<IService>("single");
  provided.Get<IService>("each");
  // Three requests leave two entries, as the second "single" is answered from the kept instance. A
  // singleton's scope id is the kernel's id, while an object made per request has 0.
  EXPECT_EQ(provider->seen, (std::vector<std::string>{"single@" + std::to_string(provided.Id()), "each@0"}));
  EXPECT_NE(provided.Id(), constant.Id());

  Kernel method;
  method.Bind<IService>().ToMethod([](Context&) { return std::make_shared<ServiceA>(); });
  EXPECT_EQ(method.Get<IService>()->Name(), "A");
}

// Empty types, used only as compile-time marks on a dependency.
struct RedTag {};
struct BlueTag {};
struct Pool {
  std::string color;
};
// Takes three dependencies of one type, which only their tags tell apart.
struct Painter {
  using Inject = Deps<Tagged<Pool, RedTag>, Tagged<Pool, BlueTag>, Pool>;
  Painter(std::shared_ptr<Pool> r, std::shared_ptr<Pool> b, std::shared_ptr<Pool> p)
      : red(std::move(r)), blue(std::move(b)), plain(std::move(p)) {}
  std::shared_ptr<Pool> red, blue, plain;
};

ENGINE_DI_FACTORY_DECL(Painter)
ENGINE_DI_FACTORY(Painter)

TEST_F(ContainerTest, MarkerTagOnTheTargetSelectsTheConditionalBinding) {
  // Serves targets without a tag. Where a tag matches, the conditional binding is preferred, and
  // the pair does not count as ambiguous.
  kernel_.Bind<Pool>().ToConstant(std::make_shared<Pool>(Pool{"plain"}));
  kernel_.Bind<Pool>().ToConstant(std::make_shared<Pool>(Pool{"red"})).WhenTargetHas<RedTag>();
  kernel_.Bind<Pool>().ToConstant(std::make_shared<Pool>(Pool{"blue"})).WhenTargetHas<BlueTag>();
  auto painter = kernel_.Get<Painter>();
  EXPECT_EQ(painter->red->color, "red");
  EXPECT_EQ(painter->blue->color, "blue");
  EXPECT_EQ(painter->plain->color, "plain");
}

struct Store {
  std::string owner;
};
struct Helper {
  using Inject = Deps<Store>;
  explicit Helper(std::shared_ptr<Store> s) : store(std::move(s)) {}
  std::shared_ptr<Store> store;
};

ENGINE_DI_FACTORY_DECL(Helper)
ENGINE_DI_FACTORY(Helper)

TEST_F(ContainerTest, ParentNameSelectsTheDependencyAndNamesResolveByTypeAndName) {
  // Singleton scope belongs to the binding, not the class, so the two names yield two separate
  // helpers.
  kernel_.Bind<Helper>().ToSelf().Named("Ball").InSingletonScope();
  kernel_.Bind<Helper>().ToSelf().Named("Coin").InSingletonScope();
  // The condition looks at the name of the binding whose object is being built: the Store made for
  // the helper "Ball" is the one that says "ball".
  kernel_.Bind<Store>().ToConstant(std::make_shared<Store>(Store{"ball"})).WhenParentNamed("Ball");
  kernel_.Bind<Store>().ToConstant(std::make_shared<Store>(Store{"coin"})).WhenParentNamed("Coin");
  EXPECT_EQ(kernel_.Get<Helper>("Ball")->store->owner, "ball");
  EXPECT_EQ(kernel_.Get<Helper>("Coin")->store->owner, "coin");
  EXPECT_NE(kernel_.Get<Helper>("Ball"), kernel_.Get<Helper>("Coin"));
  // An unknown name fails even though Helper could be made without a binding.
  EXPECT_THROW(kernel_.Get<Helper>("Fish"), Engine::DI::ActivationException);
}

// Receives its parts after construction, two into fields and one through a setter. The list
// records what was already in place when the setter and the activation callback ran.
struct Injected {
  std::shared_ptr<Leaf> leaf_;
  std::shared_ptr<Pool> pool_;
  std::shared_ptr<Other> other_;
  std::vector<std::string> order;
  void SetOther(std::shared_ptr<Other> o) {
    // The setter stands after pool_ in the property list, so the pool must be there by now.
    order.push_back(pool_ ? "setter after pool" : "setter first");
    other_ = std::move(o);
  }
  using InjectProperties =
      Props<Prop<&Injected::leaf_>, Prop<&Injected::pool_, RedTag>, Prop<&Injected::SetOther>>;
};

ENGINE_DI_FACTORY_DECL(Injected)
ENGINE_DI_FACTORY(Injected)

TEST_F(ContainerTest, PropertiesAreInjectedInListOrderBeforeActivationCallbacks) {
  kernel_.Bind<Pool>().ToConstant(std::make_shared<Pool>(Pool{"red"})).WhenTargetHas<RedTag>();
  kernel_.Bind<Injected>().ToSelf().InSingletonScope().OnActivation([](Injected& object) {
    object.order.push_back(object.other_ ? "activated after injection" : "activated early");
  });
  auto object = kernel_.Get<Injected>();
  // The repeated request gets the kept instance. Were it activated again, the list below would
  // have a third entry.
  kernel_.Get<Injected>();
  ASSERT_TRUE(object->leaf_);
  EXPECT_EQ(object->pool_->color, "red");
  EXPECT_EQ(object->order, (std::vector<std::string>{"setter after pool", "activated after injection"}));
}

TEST_F(ContainerTest, ObjectsFromMethodsAndProvidersGetTheirPropertiesToo) {
  kernel_.Bind<Pool>().ToConstant(std::make_shared<Pool>(Pool{"red"})).WhenTargetHas<RedTag>();
  // The lambda builds the object without the container, which must still fill in the properties
  // before handing it out.
  kernel_.Bind<Injected>().ToMethod([](Context&) { return std::make_shared<Injected>(); });
  auto object = kernel_.Get<Injected>();
  EXPECT_EQ(object->pool_->color, "red");
  EXPECT_TRUE(object->other_);
}

TEST_F(ContainerTest, ActivationRunsOncePerMadeInstanceWithItsContext) {
  std::vector<std::string> calls;
  // A callback may take the context along with the object, or the object alone as in the next
  // binding.
  kernel_.Bind<Leaf>().ToSelf().Named("L").InSingletonScope().OnActivation(
      [&](Context& context, Leaf&) { calls.push_back("single " + context.GetBinding().Name()); });
  kernel_.Bind<Other>().ToSelf().OnActivation([&](Other&) { calls.push_back("each"); });
  kernel_.Get<Leaf>();
  kernel_.Get<Leaf>();
  kernel_.Get<Other>();
  kernel_.Get<Other>();
  // Two requests each: the singleton is activated once, the object made per request twice.
  EXPECT_EQ(calls, (std::vector<std::string>{"single L", "each", "each"}));
}

// Adds its bindings when the kernel loads it. The log is held by pointer, so it must outlive the
// module.
struct ServiceModule : Engine::DI::Module {
  explicit ServiceModule(std::vector<std::string>& log) : log_(&log) {}
  void Load() override {
    log_->push_back("loaded");
    GetKernel().Bind<IService>().To<ServiceB>().InSingletonScope();
  }
  std::vector<std::string>* log_;
};

TEST_F(ContainerTest, LoadsPlainModulesAndDisposeReleasesLatestFirst) {
  std::vector<std::string> log;
  kernel_.Load({std::make_shared<ServiceModule>(log)});
  EXPECT_EQ(log, std::vector<std::string>{"loaded"});
  EXPECT_EQ(kernel_.Get<IService>()->Name(), "B");

  kernel_.Bind<Leaf>().ToSelf().InSingletonScope();
  kernel_.Bind<Branch>().ToSelf().InSingletonScope();
  // Makes Leaf first and then Branch, which uses it. The returned pointer is dropped at once, so
  // the kernel is left as the owner of both.
  kernel_.Get<Branch>();
  // Drops the construction entries, so that only the releases are compared.
  trace.clear();
  kernel_.Dispose();
  // Releasing in reverse order of creation lets Branch go while its Leaf still exists. Other has
  // no destructor entry and so does not show.
  EXPECT_EQ(trace, (std::vector<std::string>{"~Branch", "~Leaf"}));
  EXPECT_TRUE(kernel_.IsDisposed());
  EXPECT_THROW(kernel_.Get<Leaf>(), Engine::DI::ActivationException);
}

}  // namespace
