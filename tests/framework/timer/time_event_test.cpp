/*
 * Pins down how the event invoker schedules actions: Invoke arms an event for an action, OnUpdate
 * walks the list in order and fires what is due, and cancelling holds an event back until it is
 * invoked again. Much of it concerns actions that change the list during that walk by adding,
 * re-arming or cancelling events. Tests that invoke or cancel an event again keep its Action in a
 * variable, since the invoker finds the event by its action.
 */
#include "framework/timer/time_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using GameFramework::Timer::Action;
using GameFramework::Timer::EventInvoker;
using GameFramework::Timer::TimeEvent;

namespace {

struct Recorder {
  std::vector<std::string> calls;
  Action Make(const std::string& name) {
    return Action([this, name] { calls.push_back(name); });
  }
};

struct Owner {
  int fired = 0;
  void Fire() { ++fired; }
};

}  // namespace

TEST(EventInvoker, FiresOnceWhenDueAndAgainAfterReInvoke) {
  Recorder rec;
  EventInvoker invoker;
  Action a = rec.Make("A");
  invoker.Invoke(a, 1.0f);
  invoker.OnUpdate(0.6f);
  EXPECT_TRUE(rec.calls.empty());
  // 0.6 + 0.6 = 1.2 passes the 1.0 delay. The event is then spent and the next update does not
  // fire it.
  invoker.OnUpdate(0.6f);
  EXPECT_EQ(rec.calls.size(), 1u);
  invoker.OnUpdate(0.6f);
  EXPECT_EQ(rec.calls.size(), 1u);
  invoker.Invoke(a, 0.5f);
  invoker.OnUpdate(0.5f);
  EXPECT_EQ(rec.calls.size(), 2u);
}

TEST(EventInvoker, DueEventsFireInListOrderNotTimeOrder) {
  Recorder rec;
  EventInvoker invoker;
  invoker.Invoke(rec.Make("A"), 2.0f);
  invoker.Invoke(rec.Make("B"), 0.5f);
  invoker.OnUpdate(3.0f);
  // B was due earlier, at 0.5 against 2.0, but A stands first in the list and one update covers
  // both.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"A", "B"}));
}

TEST(EventInvoker, SameMethodOfSameObjectIsOneEvent) {
  Owner owner, other;
  EventInvoker invoker;
  invoker.Invoke(Action::Of<&Owner::Fire>(&owner), 1.0f);
  invoker.Invoke(Action::Of<&Owner::Fire>(&owner), 2.0f);  // re-arms with the new time
  invoker.Invoke(Action::Of<&Owner::Fire>(&other), 1.0f);
  // The second Invoke replaced the owner's delay of 1.0 with 2.0, so at 1.5 only the other
  // object's event is due. The same method on another object is a separate event.
  invoker.OnUpdate(1.5f);
  EXPECT_EQ(owner.fired, 0);
  EXPECT_EQ(other.fired, 1);
  invoker.OnUpdate(0.5f);
  EXPECT_EQ(owner.fired, 1);
}

TEST(EventInvoker, ActionAddedDuringWalkRunsInSameUpdate) {
  Recorder rec;
  EventInvoker invoker;
  Action c = rec.Make("C");
  // Enough new events to make the list grow while it is walked.
  invoker.Invoke(Action([&] {
                   rec.calls.push_back("A");
                   for (int i = 0; i < 20; ++i) invoker.Invoke(Action([] {}), 5.0f);
                   // C lands behind the 20 waiting events and still has to be reached in this
                   // walk, so the walk must use the list's current length and must not hold on to
                   // storage that growth may move.
                   invoker.Invoke(c, 0.0f);
                 }),
                 0.1f);
  invoker.OnUpdate(0.1f);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"A", "C"}));
}

TEST(EventInvoker, SelfReArmingActionIsNotAdvancedAgainInSameWalk) {
  EventInvoker invoker;
  int count = 0;
  Action repeat;
  // The lambda captures repeat by reference, so when it runs it re-arms with the Action assigned
  // here and not with the empty one it was declared as.
  repeat = Action([&] {
    ++count;
    invoker.Invoke(repeat, 0.0f);
  });
  invoker.Invoke(repeat, 0.0f);
  invoker.OnUpdate(1.0f);
  // The re-armed event has zero delay and would be due at once. Advancing it again in the same
  // walk could go on without end, so it waits for the next update.
  EXPECT_EQ(count, 1);
  invoker.OnUpdate(1.0f);
  EXPECT_EQ(count, 2);
}

TEST(EventInvoker, CancelDuringWalkStopsEventsNotYetReached) {
  Recorder rec;
  EventInvoker invoker;
  Action b = rec.Make("B");
  Action c = rec.Make("C");
  // C stands before the cancelling action and has already run when it is cancelled. B stands
  // behind it and is stopped in time.
  invoker.Invoke(c, 0.0f);
  invoker.Invoke(Action([&] {
                   invoker.CancelInvoke(b);
                   invoker.CancelInvoke(c);
                 }),
                 0.0f);
  invoker.Invoke(b, 0.0f);
  invoker.OnUpdate(0.1f);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"C"}));
}

TEST(EventInvoker, CancelledEventIsReArmedByInvoke) {
  Recorder rec;
  EventInvoker invoker;
  Action a = rec.Make("A");
  invoker.CancelInvoke(a);  // no event yet: nothing happens
  invoker.Invoke(a, 1.0f);
  invoker.OnUpdate(0.5f);
  invoker.CancelInvoke(a);
  invoker.OnUpdate(1.0f);
  EXPECT_TRUE(rec.calls.empty());
  invoker.Invoke(a, 1.0f);
  invoker.OnUpdate(0.5f);
  EXPECT_TRUE(rec.calls.empty());  // re-armed from 0
  invoker.OnUpdate(0.5f);
  EXPECT_EQ(rec.calls.size(), 1u);
}

TEST(EventInvoker, CancelAllStopsEveryEvent) {
  Recorder rec;
  EventInvoker invoker;
  invoker.Invoke(rec.Make("A"), 0.0f);
  invoker.Invoke(rec.Make("B"), 0.0f);
  invoker.CancelAllInvoke();
  invoker.OnUpdate(1.0f);
  EXPECT_TRUE(rec.calls.empty());
}

TEST(EventInvoker, AddedTimeEventStaysIdleUntilInvoked) {
  Recorder rec;
  EventInvoker invoker;
  auto timeEvent = std::make_shared<TimeEvent>(rec.Make("A"), 0.0f);
  invoker.AddTimeEvent(timeEvent);
  // A delay of 0 does not make the event due, because adding it does not start it.
  invoker.OnUpdate(1.0f);
  EXPECT_TRUE(rec.calls.empty());
  invoker.Invoke(timeEvent);
  invoker.Invoke(timeEvent);  // still one event in the list
  invoker.OnUpdate(0.0f);
  EXPECT_EQ(rec.calls.size(), 1u);
}

TEST(TimeEvent, WithoutActionNeverFiresAndExceptionLeavesItTriggered) {
  TimeEvent empty(Action(), 0.0f);
  empty.Start();
  // The time is up, but with no action the event does not even count as triggered.
  empty.PassTime(1.0f);
  EXPECT_FALSE(empty.IsTriggered());

  TimeEvent throwing(Action([] { throw std::runtime_error("boom"); }), 0.0f);
  throwing.Start();
  EXPECT_THROW(throwing.PassTime(0.0f), std::runtime_error);
  // The exception reaches the caller and the event still counts as triggered.
  EXPECT_TRUE(throwing.IsTriggered());
}
