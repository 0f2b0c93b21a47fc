/*
 * Drives CommandQueueInvoker with commands that finish only when a test calls Reply, so what
 * happens between two commands can be checked step by step. Commands and event listeners append to
 * one log whose order the tests compare. The tests append first and then call Request; from there
 * each Reply moves the queue on.
 */
#include "network/queued/command_queue_invoker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "network/records/protocol_package.h"

namespace {

using GameNetwork::CommandBase;
using GameNetwork::CommandQueueInvoker;

// Waits for its reply until the test hands one over.
class WaitingCommand : public CommandBase {
 public:
  WaitingCommand(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Reply() { Executed_(std::make_shared<GameNetwork::NetProtocolPackage>()); }

 protected:
  void ExecuteCommandHook_() override { log_.push_back("run " + name_); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

struct CommandQueueInvokerTest : ::testing::Test {
  CommandQueueInvokerTest() {
    // The count is read while the event fires, so "exec 3" means that three commands were still
    // unfinished at that moment.
    execute = invoker.RegisterOnExecuteEvent(
        [this] { log.push_back("exec " + std::to_string(invoker.GetRemainCommandCount())); });
    end = invoker.RegisterOnEndEvent([this] { log.push_back("end"); });
  }
  std::shared_ptr<WaitingCommand> Append(const std::string& name) {
    auto command = std::make_shared<WaitingCommand>(log, name);
    invoker.AppendRequestCommand(command);
    return command;
  }

  // The listeners write here, so it comes first: members are destroyed in reverse order, and the
  // subscriptions go before the log does.
  std::vector<std::string> log;
  CommandQueueInvoker invoker;
  Engine::Subscription execute, end;
};

TEST_F(CommandQueueInvokerTest, EachReplyRunsTheNextCommandAndTheLastOneEndsTheQueue) {
  auto a = Append("a"), b = Append("b"), c = Append("c");
  invoker.Request();
  EXPECT_EQ(log, (std::vector<std::string>{"run a", "exec 3"}));
  a->Reply();
  EXPECT_EQ(invoker.GetRemainCommandCount(), 2);
  b->Reply();
  c->Reply();
  // The execute event fires once for the request, not once per command: b and c add no "exec"
  // line.
  EXPECT_EQ(log, (std::vector<std::string>{"run a", "exec 3", "run b", "run c", "end"}));
  EXPECT_EQ(invoker.GetRemainCommandCount(), 0);
}

TEST_F(CommandQueueInvokerTest, RequestStartsAgainFromTheFirstCommand) {
  auto a = Append("a");
  Append("b");
  invoker.Request();
  a->Reply();
  // Here a is done and b is waiting; the new request brings a back, so the count reads 2 again.
  invoker.Request();
  EXPECT_EQ(log, (std::vector<std::string>{"run a", "exec 2", "run b", "run a", "exec 2"}));
}

TEST_F(CommandQueueInvokerTest, AnEmptyQueueRunsAndFiresNothing) {
  invoker.Request();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(invoker.GetRemainCommandCount(), 0);
}

TEST_F(CommandQueueInvokerTest, ACommandReportsOnlyToTheInvokerThatAppendedItLast) {
  auto a = Append("a");
  CommandQueueInvoker other;
  std::vector<std::string> otherLog;
  auto otherEnd = other.RegisterOnEndEvent([&] { otherLog.push_back("end"); });
  other.AppendRequestCommand(a);
  invoker.Request();
  a->Reply();
  EXPECT_EQ(log, (std::vector<std::string>{"run a", "exec 1"}));
  // The second invoker never got a Request, yet a's reply ends it, because a was its one remaining
  // command.
  EXPECT_EQ(otherLog, (std::vector<std::string>{"end"}));
}

}  // namespace
