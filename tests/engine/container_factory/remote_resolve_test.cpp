// Resolving a class whose factory lives in another translation unit. This file includes neither the
// construction helper nor the dependencies' definitions: compiling the factory here would not build.
#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "engine/container_factory/remote_service.h"

namespace {

using container_factory_test::RemoteService;

TEST(ContainerFactory, ResolvesThroughTheFactoryDefinedWithTheClass) {
  Engine::DI::Kernel kernel;
  EXPECT_TRUE(kernel.Get<RemoteService>()->HasItsParts());

  Engine::DI::Kernel bound;
  bound.Bind<RemoteService>().ToSelf().InSingletonScope();
  EXPECT_EQ(bound.Get<RemoteService>(), bound.Get<RemoteService>());
  EXPECT_TRUE(bound.Get<RemoteService>()->HasItsParts());
}

}  // namespace
