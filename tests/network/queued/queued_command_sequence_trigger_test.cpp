/*
 * Checks how QueuedCommandSequenceTrigger hands over from step to step, with steps that end on
 * demand, steps that end within their own execution and steps that wait for a network reply. The
 * ending of the head step takes it off the queue and starts the next one, and the last ending
 * fires the end event. The tests follow this through execution counters and through logs whose
 * order shows which call ran inside which.
 */
#include "network/queued/queued_command_sequence_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/protocol_rig.h"

namespace {

using GameNetwork::BaseQueuedCommand;
using GameNetwork::DeferredQueuedCommand;
using GameNetwork::QueuedCommandSequenceTrigger;

// Ends when the test says so (a step waiting for its reply).
class WaitingStep : public DeferredQueuedCommand {
 public:
  void ExecuteCommand() override { ++executions; }
  void Finish() { End_(); }
  int executions = 0;
};

// Keeps the base registration: ends right after ExecuteCommand returns.
class ImmediateStep : public BaseQueuedCommand {
 public:
  explicit ImmediateStep(std::vector<std::string>& log, std::string name)
      : log_(log), name_(std::move(name)) {}
  void ExecuteCommand() override { log_.push_back("run " + name_); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

struct Recorder {
  // The listeners refer to this recorder and to the trigger, so both must stay in place while the
  // subscriptions live.
  explicit Recorder(QueuedCommandSequenceTrigger& trigger) {
    executeSubscription = trigger.RegisterOnExecuteEvent(
        [&] { log.push_back("exec " + std::to_string(trigger.GetRemainCommandsAmount())); });
    endSubscription = trigger.RegisterOnEndEvent([&] { log.push_back("end"); });
  }
  std::vector<std::string> log;
  Engine::Subscription executeSubscription;
  Engine::Subscription endSubscription;
};

TEST(QueuedCommandSequenceTrigger, EmptyRequestFiresNothing) {
  QueuedCommandSequenceTrigger trigger;
  Recorder recorder(trigger);
  trigger.Request();
  EXPECT_TRUE(recorder.log.empty());
}

TEST(QueuedCommandSequenceTrigger, StepsRunInTurnAndTheEndFiresOnceAfterTheLast) {
  QueuedCommandSequenceTrigger trigger;
  Recorder recorder(trigger);
  auto a = std::make_shared<WaitingStep>(), b = std::make_shared<WaitingStep>(),
       c = std::make_shared<WaitingStep>();
  trigger.AppendRequestCommands({a, b, c});
  trigger.Request();
  EXPECT_EQ(a->executions, 1);
  EXPECT_EQ(b->executions, 0);
  a->Finish();
  EXPECT_EQ(b->executions, 1);
  EXPECT_EQ(c->executions, 0);
  b->Finish();
  c->Finish();
  // Each start fires the execute event while the step just started still counts: three at a, two
  // at b, one at c.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"exec 3", "exec 2", "exec 1", "end"}));
  EXPECT_EQ(trigger.GetRemainCommandsAmount(), 0);
}

TEST(QueuedCommandSequenceTrigger, NestedImmediateEndsFireTheEndFirstThenExecuteEventsInnermostFirst) {
  QueuedCommandSequenceTrigger trigger;
  std::vector<std::string> log;
  auto executeSubscription = trigger.RegisterOnExecuteEvent(
      [&] { log.push_back("exec " + std::to_string(trigger.GetRemainCommandsAmount())); });
  auto endSubscription = trigger.RegisterOnEndEvent([&] { log.push_back("end"); });
  trigger.AppendRequestCommands({std::make_shared<ImmediateStep>(log, "a"),
                                 std::make_shared<ImmediateStep>(log, "b"),
                                 std::make_shared<ImmediateStep>(log, "c")});
  trigger.Request();
  // Each step ends inside its own start, so the starts nest: a's end starts b, b's end starts c,
  // and c's end empties the queue and fires "end". The execute events follow only as those calls
  // return, so each of the three reads 0 remaining.
  EXPECT_EQ(log, (std::vector<std::string>{"run a", "run b", "run c", "end", "exec 0", "exec 0", "exec 0"}));
}

TEST(QueuedCommandSequenceTrigger, ImmediateStepBetweenWaitingStepsEndsOnce) {
  QueuedCommandSequenceTrigger trigger;
  std::vector<std::string> log;
  auto endSubscription = trigger.RegisterOnEndEvent([&] { log.push_back("end"); });
  auto first = std::make_shared<WaitingStep>(), last = std::make_shared<WaitingStep>();
  trigger.AppendRequestCommands({first, std::make_shared<ImmediateStep>(log, "middle"), last});
  trigger.Request();
  first->Finish();
  // The end of the first step ran the middle one, whose own end started the last one at once. No
  // "end" is logged yet because the last step still waits.
  EXPECT_EQ(log, (std::vector<std::string>{"run middle"}));
  EXPECT_EQ(last->executions, 1);
  last->Finish();
  EXPECT_EQ(log, (std::vector<std::string>{"run middle", "end"}));
}

TEST(QueuedCommandSequenceTrigger, StepReportsOnlyToTheTriggerThatAppendedItLast) {
  QueuedCommandSequenceTrigger a, b;
  Recorder ra(a), rb(b);
  auto shared = std::make_shared<WaitingStep>();
  a.AppendRequestCommand(shared);
  b.AppendRequestCommand(shared);
  a.Request();
  shared->Finish();
  // The step was appended to b last, so b takes its ending: b's queue drops to 0 and ends although
  // b was never requested, while a still holds the step.
  EXPECT_EQ(a.GetRemainCommandsAmount(), 1);
  EXPECT_EQ(b.GetRemainCommandsAmount(), 0);
  EXPECT_EQ(rb.log, (std::vector<std::string>{"end"}));
}

TEST(QueuedCommandSequenceTrigger, RequestAgainRunsTheSameStuckHead) {
  QueuedCommandSequenceTrigger trigger;
  auto step = std::make_shared<WaitingStep>();
  trigger.AppendRequestCommand(step);
  trigger.Request();
  // The head leaves the queue only when it ends, so a second request executes the same step again
  // instead of moving on.
  trigger.Request();
  EXPECT_EQ(step->executions, 2);
  EXPECT_EQ(trigger.GetRemainCommandsAmount(), 1);
}

// A networked step: sends on the test path and ends on its reply.
class SendStep : public DeferredQueuedCommand {
 public:
  explicit SendStep(std::shared_ptr<ProtocolTestRecords::TestCommand> command)
      : command_(std::move(command)) {}
  void ExecuteCommand() override {
    // Registered before the send, so that the listener is in place by the time a reply comes.
    answerSubscription_ = command_->RegisterOnReceivePackageEvent([this](auto) { End_(); });
    command_->SendGetPlayerIDProtocol("abc");
  }

 private:
  std::shared_ptr<ProtocolTestRecords::TestCommand> command_;
};

TEST(QueuedCommandSequenceTrigger, ResendAfterClosingTheFailurePanelCompletesTheWaitingSequence) {
  TestSupport::ProtocolRig rig;
  QueuedCommandSequenceTrigger trigger;
  int ends = 0;
  auto endSubscription = trigger.RegisterOnEndEvent([&] { ++ends; });
  auto command = rig.MakeCommand();
  trigger.AppendRequestCommands({std::make_shared<SendStep>(command), std::make_shared<SendStep>(command)});
  // The scripted outcomes serve the first two requests in order; the third has none and is
  // completed by hand further down.
  rig.transport->ScriptText("{}");
  rig.transport->Script(Engine::FakeHttpTransport::TransportError("Connection refused"));
  trigger.Request();
  rig.Frame();  // first answered, second sent
  rig.Frame();  // second fails
  ASSERT_EQ(rig.view->visible, TestSupport::FakeNetworkPanelView::Part::Message);
  // A failed request does not end its step, so the second step stays at the head and the sequence
  // waits.
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(trigger.GetRemainCommandsAmount(), 1);

  // Confirming sends the failed request again, the third in all. Its reply reaches the second
  // step, which is still waiting, and that completes the sequence.
  rig.view->PressConfirm();
  ASSERT_EQ(rig.transport->Requests().size(), 3u);
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok("{}"));
  rig.Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(trigger.GetRemainCommandsAmount(), 0);
}

}  // namespace
