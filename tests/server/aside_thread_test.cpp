// A thread made ahead runs the one job handed to it later, on its own thread, and is waited for; one that
// never got a job ends with its owner.
#include "server/aside_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace ServerTest {
namespace {

TEST(AsideThreadTest, RunsAMoveOnlyJobOnItsOwnThreadAndIsWaitedFor) {
  std::atomic<bool> ended{false};
  std::promise<std::thread::id> ranOn;
  std::future<std::thread::id> where = ranOn.get_future();
  std::promise<void> release;
  {
    LocalServer::AsideThread thread;
    auto value = std::make_unique<int>(7);
    thread.Run([&, value = std::move(value), wait = release.get_future()]() mutable {
      ranOn.set_value(std::this_thread::get_id());
      wait.wait();
      ended = *value == 7;
    });
    EXPECT_NE(where.get(), std::this_thread::get_id());
    EXPECT_THROW(thread.Run([] {}), std::logic_error);
    release.set_value();
  }
  EXPECT_TRUE(ended);
}

TEST(AsideThreadTest, OneThatGotNoJobEndsWithItsOwner) {
  auto thread = std::make_unique<LocalServer::AsideThread>();
  thread.reset();
  SUCCEED();
}

}  // namespace
}  // namespace ServerTest
