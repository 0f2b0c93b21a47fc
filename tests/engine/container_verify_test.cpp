/*
 * Exercises the two checks that catch a forgotten binding: strict mode, which refuses to make an
 * unbound class, and Verify, which tries the bindings ahead of use. Most constructors append to a
 * shared list, so a test can see exactly what was built and how often. Requests that must fail go
 * through ThrownMessage, and their text is compared. Strictness is a switch on the kernel and can
 * be turned off again between requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "support/thrown_message.h"

namespace container_verify {

using Engine::DI::ActivationException;
using Engine::DI::Deps;
using Engine::DI::Kernel;
using Engine::DI::Tagged;

// Cleared before each test by the fixture, and within a test where only later constructions
// matter.
std::vector<std::string> made;

struct IClock {
  virtual ~IClock() = default;
};
struct Clock : IClock {
  Clock() { made.push_back("Clock"); }
};
ENGINE_DI_FACTORY(Clock)
struct Wheel {
  Wheel() { made.push_back("Wheel"); }
};
ENGINE_DI_FACTORY(Wheel)
struct Cart {
  using Inject = Deps<Wheel, IClock>;
  // The clock is taken but not kept; it is there to make the class depend on an interface.
  Cart(std::shared_ptr<Wheel> w, std::shared_ptr<IClock>) : wheel(std::move(w)) { made.push_back("Cart"); }
  std::shared_ptr<Wheel> wheel;
};
ENGINE_DI_FACTORY(Cart)
struct FrontTag {};
// Needs a tagged wheel, so a conditional binding can serve it apart from the plain one.
struct Axle {
  using Inject = Deps<Tagged<Wheel, FrontTag>>;
  explicit Axle(std::shared_ptr<Wheel>) { made.push_back("Axle"); }
};
ENGINE_DI_FACTORY(Axle)
// Default-constructible, but declares no factory: the container never makes it by itself.
struct Unmade {};
struct NeedsUnmade {
  using Inject = Deps<Unmade>;
  explicit NeedsUnmade(std::shared_ptr<Unmade>) {}
};
ENGINE_DI_FACTORY(NeedsUnmade)

class ContainerModes : public testing::Test {
 protected:
  void SetUp() override { made.clear(); }
  Kernel kernel_;
};

TEST_F(ContainerModes, StrictContainerMakesOnlyBoundClasses) {
  kernel_.SetStrict(true);
  kernel_.Bind<IClock>().To<Clock>().InSingletonScope();
  kernel_.Bind<Cart>().ToSelf();
  EXPECT_EQ(
      ThrownMessage<ActivationException>([&] { kernel_.Get<Wheel>(); }),
      "Error activating container_verify::Wheel: no matching bindings are available, and the container is "
      "strict: bind the class.\n"
      "Activation path:\n"
      "  1) Request for container_verify::Wheel");
  // Cart itself is bound, but strictness covers its dependencies as well, so its Wheel fails.
  EXPECT_EQ(ThrownMessage<ActivationException>([&] { kernel_.Get<Cart>(); })
                .rfind("Error activating container_verify::Wheel: no matching bindings are available, and "
                       "the container is "
                       "strict",
                       0),
            0u);
  // Wheel is the first parameter, so the request failed before the bound clock was made.
  EXPECT_TRUE(made.empty());

  kernel_.Bind<Wheel>().ToSelf();
  EXPECT_NE(kernel_.Get<Cart>()->wheel, nullptr);
  kernel_.SetStrict(false);
  EXPECT_NE(kernel_.Get<Axle>(), nullptr);  // unbound, made through its factory again
}

TEST_F(ContainerModes, AClassWithoutAFactoryIsNeverMadeImplicitly) {
  // The kernel is not strict here: NeedsUnmade is made through its factory without a binding, and
  // only its dependency fails.
  EXPECT_EQ(
      ThrownMessage<ActivationException>([&] { kernel_.Get<NeedsUnmade>(); })
          .rfind(
              "Error activating container_verify::Unmade: no matching bindings are available, and the type "
              "declares no factory (ENGINE_DI_FACTORY_DECL).\nActivation path:\n  2) Injection of dependency "
              "container_verify::Unmade into parameter 1 of constructor of type "
              "container_verify::NeedsUnmade",
              0),
      0u);
  // A constant needs no factory, so it is a way to supply such a class.
  kernel_.Bind<Unmade>().ToConstant(std::make_shared<Unmade>());
  EXPECT_NE(kernel_.Get<NeedsUnmade>(), nullptr);
}

TEST_F(ContainerModes, VerifyMakesSingletonsOnceAndPerRequestOnesAndConditionalOnesEachOnce) {
  kernel_.SetStrict(true);
  kernel_.Bind<IClock>().To<Clock>().InSingletonScope();
  kernel_.Bind<Wheel>().ToSelf();
  kernel_.Bind<Wheel>().ToSelf().WhenTargetHas<FrontTag>().InSingletonScope();
  // No class here asks for an Axle from a parent of that name, so only Verify gets to make it; it
  // tries a binding without waiting for its condition to hold.
  kernel_.Bind<Axle>().ToSelf().WhenParentNamed("Truck");
  kernel_.Bind<Cart>().ToSelf().InSingletonScope().Named("Truck");
  kernel_.Verify();
  // Clock; Wheel; the front Wheel; Axle (front Wheel kept); Cart (Wheel, Clock kept).
  EXPECT_EQ(made, (std::vector<std::string>{"Clock", "Wheel", "Wheel", "Axle", "Wheel", "Cart"}));

  made.clear();
  auto cart = kernel_.Get<Cart>("Truck");
  kernel_.Get<IClock>();
  EXPECT_TRUE(made.empty());  // the verified single instances are the ones handed out
  kernel_.Verify();
  // The second run reuses the three singletons, Clock, the front Wheel and Cart. Only the plain
  // Wheel and the Axle, made per request, are built again.
  EXPECT_EQ(made, (std::vector<std::string>{"Wheel", "Axle"}));
}

TEST_F(ContainerModes, VerifyReportsEveryFailingBindingInOneException) {
  kernel_.SetStrict(true);
  kernel_.Bind<Cart>().ToSelf().InSingletonScope();  // neither Wheel nor IClock is bound
  kernel_.Bind<IClock>().To<Clock>();                // fine
  kernel_.Bind<NeedsUnmade>().ToSelf();              // Unmade is unbound
  // Throws nothing itself; the empty result is what the container has to report.
  kernel_.Bind<Axle>().ToMethod([](Engine::DI::Context&) { return std::shared_ptr<Axle>(); }).Named("Spare");
  const std::string message = ThrownMessage<ActivationException>([&] { kernel_.Verify(); });
  // Three of the four bindings fail, all but the clock. The errors follow the summary, separated
  // by blank lines, and the first belongs to Cart, the binding added first.
  EXPECT_EQ(
      message.rfind("Verifying the container: 3 of 4 bindings failed.\n\n"
                    "Error activating container_verify::Wheel: no matching bindings are available, and the "
                    "container is strict",
                    0),
      0u)
      << message;
  // Starting the search with the blank line proves that this is an error of its own and not part
  // of the one before.
  EXPECT_NE(message.find("\n\nError activating container_verify::Unmade: no matching bindings"),
            std::string::npos);
  EXPECT_NE(
      message.find(
          "\n\nError activating container_verify::Axle named \"Spare\": the provider returned nothing."),
      std::string::npos);
  EXPECT_EQ(message.find("Error activating container_verify::IClock"), std::string::npos);

  kernel_.Dispose();
  // A disposed kernel gets one plain message instead of a count of failed bindings.
  EXPECT_EQ(ThrownMessage<ActivationException>([&] { kernel_.Verify(); }),
            "Error verifying the container: it has been disposed.");
}

}  // namespace container_verify
