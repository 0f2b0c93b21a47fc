/*
 * Drives the container into different kinds of failed request and compares the text of the
 * exception. MessageOf runs a request and returns what was thrown. The classes form the graphs
 * that fail: Root needs Repository, which needs the abstract ILogger, while CycleA and CycleB need
 * each other. Bindings are added inside each test, on a kernel of its own, so one failure cannot
 * change the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"

namespace errors {

using Engine::DI::ActivationException;
using Engine::DI::Deps;
using Engine::DI::Kernel;

struct ILogger {
  virtual ~ILogger() = default;
  virtual void Write() = 0;
};
struct ConsoleLogger : ILogger {
  void Write() override {}
};
struct Repository {
  using Inject = Deps<ILogger>;
  explicit Repository(std::shared_ptr<ILogger>) {}
};
struct Service {
  using Inject = Deps<int*, Repository>;  // the first is never reached
  Service(std::shared_ptr<int*>, std::shared_ptr<Repository>) {}
};
struct Root {
  using Inject = Deps<Repository>;
  explicit Root(std::shared_ptr<Repository>) {}
};

// Components belong to scene objects: never made by the container on its own.
struct AComponent : Engine::Component {};

// Declared ahead because CycleA lists it as a dependency before it is defined.
struct CycleB;
struct CycleA {
  using Inject = Deps<CycleB>;
  explicit CycleA(std::shared_ptr<CycleB>) {}
};
struct CycleB {
  using Inject = Deps<CycleA>;
  explicit CycleB(std::shared_ptr<CycleA>) {}
};

ENGINE_DI_FACTORY_DECL(ConsoleLogger)
ENGINE_DI_FACTORY_DECL(Repository)
ENGINE_DI_FACTORY_DECL(Service)
ENGINE_DI_FACTORY_DECL(Root)
ENGINE_DI_FACTORY_DECL(CycleA)
ENGINE_DI_FACTORY_DECL(CycleB)
ENGINE_DI_FACTORY(ConsoleLogger)
ENGINE_DI_FACTORY(Repository)
ENGINE_DI_FACTORY(Service)
ENGINE_DI_FACTORY(Root)
ENGINE_DI_FACTORY(CycleA)
ENGINE_DI_FACTORY(CycleB)

std::string MessageOf(const std::function<void()>& action) {
  // Only the container's own exception is caught, so a different type escapes and fails the test.
  // The text returned when nothing is thrown matches none of the expected messages.
  try {
    action();
  } catch (const ActivationException& e) {
    return e.what();
  }
  return "no exception";
}

TEST(ContainerErrors, MissingDependencyNamesTheTypeTheTargetAndTheChain) {
  Kernel kernel;
  // The path is listed from the innermost step out, but numbered from the request: 1 is Root, 2
  // its Repository, 3 the ILogger that could not be made.
  EXPECT_EQ(MessageOf([&] { kernel.Get<Root>(); }),
            "Error activating errors::ILogger: no matching bindings are available, and the type is not "
            "self-bindable.\n"
            "Activation path:\n"
            "  3) Injection of dependency errors::ILogger into parameter 1 of constructor of type "
            "errors::Repository\n"
            "  2) Injection of dependency errors::Repository into parameter 1 of constructor of type "
            "errors::Root\n"
            "  1) Request for errors::Root");
}

TEST(ContainerErrors, EachFailureSaysWhy) {
  // The expected text is only the start of the message; the label is printed when a case fails.
  struct Case {
    const char* what;
    std::function<void(Kernel&)> act;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"abstract and unbound", [](Kernel& k) { k.Get<ILogger>(); },
       "Error activating errors::ILogger: no matching bindings are available"},
      {"unknown name",
       [](Kernel& k) {
         // The binding has no name, so it does not answer a named request, and the container does
         // not fall back on making the class itself.
         k.Bind<ConsoleLogger>().ToSelf();
         k.Get<ConsoleLogger>("Main");
       },
       "Error activating errors::ConsoleLogger named \"Main\": no matching bindings"},
      {"two unconditional",
       [](Kernel& k) {
         // Neither binding has a condition, so both match. The container refuses to choose instead
         // of letting the later one win.
         k.Bind<ILogger>().To<ConsoleLogger>();
         k.Bind<ILogger>().To<ConsoleLogger>();
         k.Get<ILogger>();
       },
       "Error activating errors::ILogger: 2 matching bindings are available."},
      {"cycle", [](Kernel& k) { k.Get<CycleA>(); },
       "Error activating errors::CycleA: cyclical dependency detected."},
      {"unbound component", [](Kernel& k) { k.Get<AComponent>(); },
       "Error activating errors::AComponent: no matching bindings are available, and the type is not "
       "self-bindable."},
      {"null provider",
       [](Kernel& k) {
         // An empty pointer from a provider becomes an error at the request, not a null handed to
         // the caller.
         k.Bind<ILogger>().ToMethod([](Engine::DI::Context&) { return std::shared_ptr<ILogger>(); });
         k.Get<ILogger>();
       },
       "Error activating errors::ILogger: the provider returned nothing."},
  };
  for (const auto& c : cases) {
    Kernel kernel;
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the message begins with the expected text.
    EXPECT_EQ(MessageOf([&] { c.act(kernel); }).rfind(c.expected, 0), 0u) << c.what;
  }
}

TEST(ContainerErrors, ReportsTheFirstUnresolvableParameter) {
  Kernel kernel;
  // With ILogger bound, Repository can be made, which leaves the int pointer in parameter 1 as the
  // one that fails.
  kernel.Bind<ILogger>().To<ConsoleLogger>();
  EXPECT_NE(
      MessageOf([&] { kernel.Get<Service>(); }).find("parameter 1 of constructor of type errors::Service"),
      std::string::npos);
}

}  // namespace errors
