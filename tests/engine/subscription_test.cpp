/*
 * Checks that a Subscription keeps a listener registered on a SingleListener and ends it when
 * reset, destroyed or assigned over. An event holds one listener, so a later Register() replaces
 * the earlier one, and either the event or the subscription may go first. Guard() gives the same
 * lifetime to plain callbacks that are not tied to an event.
 */
#include "engine/core/subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::SingleListener;
using Engine::Subscription;

TEST(SubscriptionTest, ListenerRunsWhileTheSubscriptionLasts) {
  SingleListener<int> event;
  std::vector<int> heard;
  {
    Subscription subscription = event.Register([&](int v) { heard.push_back(v); });
    event.Invoke(1);
  }
  event.Invoke(2);
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_FALSE(event.HasListener());
}

TEST(SubscriptionTest, ResetEndsOnceAndMoveCarriesTheConnection) {
  SingleListener<> event;
  int calls = 0;
  Subscription first = event.Register([&] { ++calls; });
  Subscription moved = std::move(first);
  EXPECT_FALSE(first.Active());
  first.Reset();  // the moved-from one ends nothing
  event.Invoke();
  moved.Reset();
  moved.Reset();
  event.Invoke();
  // Only the first Invoke() was heard: it came after the move but before the end.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(moved.Active());
}

TEST(SubscriptionTest, LaterRegistrationReplacesAndSurvivesTheEarlierSubscriptionsEnd) {
  SingleListener<> event;
  std::vector<char> heard;
  // Held by pointer so that the older subscription can end while the newer one lives on.
  auto older = std::make_unique<Subscription>(event.Register([&] { heard.push_back('a'); }));
  Subscription newer = event.Register([&] { heard.push_back('b'); });
  event.Invoke();
  older.reset();  // must not clear the newer listener
  event.Invoke();
  EXPECT_EQ(heard, (std::vector<char>{'b', 'b'}));
}

TEST(SubscriptionTest, AssigningANewSubscriptionEndsTheHeldOne) {
  SingleListener<> first;
  SingleListener<> second;
  int firstCalls = 0;
  Subscription held = first.Register([&] { ++firstCalls; });
  held = second.Register([] {});
  first.Invoke();
  EXPECT_EQ(firstCalls, 0);
  EXPECT_TRUE(second.HasListener());
}

TEST(SubscriptionTest, OutlivesItsEvent) {
  Subscription subscription;
  {
    SingleListener<> event;
    subscription = event.Register([] {});
  }
  subscription.Reset();  // the event is gone: nothing to end, nothing touched
  EXPECT_FALSE(subscription.Active());
}

TEST(SubscriptionTest, ListenerMayReplaceItselfWhileRunning) {
  SingleListener<> event;
  std::vector<char> heard;
  Subscription subscription;
  // The first Invoke() hears only 'a': the listener registered from inside it waits for the next
  // call. The assignment drops the subscription of the listener that is still running, which must
  // be able to finish.
  subscription = event.Register([&] {
    heard.push_back('a');
    subscription = event.Register([&] { heard.push_back('b'); });
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(heard, (std::vector<char>{'a', 'b'}));
}

TEST(SubscriptionTest, GuardedCallbacksEndWithTheSubscription) {
  int calls = 0;
  auto subscription = std::make_unique<Subscription>();
  auto callback = subscription->Guard([&](int add) { calls += add; });
  auto another = subscription->Guard([&](int add) { calls += 10 * add; });
  callback(1);
  another(1);
  // The wrappers outlive the subscription and stay callable but do nothing, so the sum stays at 1
  // + 10 and does not reach 22.
  subscription.reset();
  callback(1);
  another(1);
  EXPECT_EQ(calls, 11);
}

}  // namespace
