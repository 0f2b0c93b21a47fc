/*
 * Takes handles to a component, destroys its object and checks that later use throws instead of
 * reaching freed memory. The fixture supplies the live object. Destroying only flags it, so a test
 * must step the runtime before the handle counts as dead.
 */
#include "engine/core/component_handle.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace {

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual int Greet() = 0;
};
struct Greeter : Engine::Component, IGreeter {
  int Greet() override { return 7; }
};

using Engine::ComponentHandle;
using Engine::DestroyedComponentError;

struct ComponentHandleTest : ::testing::Test {
  // Members are initialised in this order, and each one needs the one before it.
  Engine::Runtime runtime;
  Engine::GameObject& object = runtime.CreateObject("Hello");
  Greeter* greeter = object.AddComponent<Greeter>();
  void Free() {
    object.Destroy();
    runtime.Step();  // taken apart at the end of the frame
  }
};

TEST_F(ComponentHandleTest, UsableUntilFreedThenAUseThrowsNamingTheObject) {
  ComponentHandle<IGreeter> handle(static_cast<IGreeter*>(greeter));
  EXPECT_EQ(handle->Greet(), 7);
  object.Destroy();
  EXPECT_EQ(handle->Greet(), 7);  // flagged only: still there this frame
  runtime.Step();
  EXPECT_FALSE(handle.IsAlive());
  try {
    handle->Greet();
    FAIL() << "no exception";
  } catch (const DestroyedComponentError& error) {
    EXPECT_NE(std::string(error.what()).find("\"Hello\""), std::string::npos) << error.what();
  }
}

TEST_F(ComponentHandleTest, SharedFormTurnsBackIntoACheckedHandle) {
  // The shared pointer does not keep the component alive: it is still held when the handle throws
  // below.
  std::shared_ptr<IGreeter> shared = ComponentHandle<IGreeter>(greeter).Share();
  auto handle = ComponentHandle<IGreeter>::From(shared);
  EXPECT_EQ(handle->Greet(), 7);
  Free();
  EXPECT_THROW(handle->Greet(), DestroyedComponentError);
  EXPECT_THROW(ComponentHandle<IGreeter>::From(shared).Get(), DestroyedComponentError);
}

TEST(ComponentHandle, AnOwnedObjectStaysValidAndAnEmptyHandleThrows) {
  struct Plain : IGreeter {
    int Greet() override { return 3; }
  };
  // Plain is no component, so its life hangs on shared ownership, and the handle has to hold a
  // share once this temporary is gone.
  auto handle = ComponentHandle<IGreeter>::From(std::make_shared<Plain>());
  EXPECT_EQ(handle->Greet(), 3);
  EXPECT_THROW(ComponentHandle<IGreeter>().Get(), DestroyedComponentError);
}

}  // namespace
