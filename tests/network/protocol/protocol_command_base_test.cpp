// A command's answer reaches its one listener as the path's own record, for as long as the
// listener's subscription lasts.
#include "network/protocol/protocol_command_base.h"

#include <gtest/gtest.h>

#include "network/commands/account_commands.h"
#include "network/protocol/protocol_exception.h"
#include "support/protocol_rig.h"

namespace {

using Engine::FakeHttpTransport;
using GameNetwork::GetPlayerIDCommand;
using GameNetwork::GetPlayerIDResultPackage;

constexpr const char* kAnswer = R"({"PlayerID":"p7","AccountType":"None","CurrentDataVersion":3})";

// The command is made from the rig, so rig has to be declared before it. Subscriptions are locals
// of the test bodies and end before heard does, which keeps the listeners' reference to it valid.
struct ProtocolCommandTest : ::testing::Test {
  // Gives the newest request its answer, then runs the frame in which the listener hears it.
  void Answer(const std::string& text = kAnswer) {
    rig.transport->CompleteLast(FakeHttpTransport::Ok(text));
    rig.Frame();
  }
  // Makes a listener that notes its tag with two fields of the answer, so a test sees who was
  // called and with what: tag "a" and kAnswer give "a:p7/3".
  GetPlayerIDCommand::AnswerAction Into(std::vector<std::string>& heard, std::string tag) {
    return [&heard, tag](std::shared_ptr<GetPlayerIDResultPackage> answer) {
      heard.push_back(tag + ":" + answer->PlayerID + "/" + std::to_string(answer->CurrentDataVersion));
    };
  }

  TestSupport::ProtocolRig rig;
  std::shared_ptr<GetPlayerIDCommand> command = rig.Make<GetPlayerIDCommand>();
  std::vector<std::string> heard;
};

TEST_F(ProtocolCommandTest, ListenerGetsThePathsOwnRecord) {
  // The subscription has to be held in a variable, since the listener is dropped as soon as it
  // ends.
  auto subscription = command->RegisterOnReceivePackageEvent(Into(heard, "a"));
  command->SendGetPlayerIDProtocol("device");
  Answer();
  EXPECT_EQ(heard, std::vector<std::string>{"a:p7/3"});
}

TEST_F(ProtocolCommandTest, OneCallFormSendsOnceAndDeliversToTheGivenListener) {
  auto subscription = command->SendGetPlayerIDProtocol("device", Into(heard, "a"));
  ASSERT_EQ(rig.transport->Requests().size(), 1u);
  EXPECT_EQ(rig.transport->LastRequest().url, "https://game.test:8087/GetPlayerID");
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"DeviceID":"device"})");
  EXPECT_TRUE(heard.empty());  // answers come in a later frame
  Answer();
  EXPECT_EQ(heard, std::vector<std::string>{"a:p7/3"});
  EXPECT_EQ(rig.transport->Requests().size(), 1u);
}

TEST_F(ProtocolCommandTest, LaterRegistrationReplacesTheEarlierWhoseEndLeavesItInPlace) {
  auto earlier =
      std::make_unique<Engine::Subscription>(command->RegisterOnReceivePackageEvent(Into(heard, "a")));
  auto later = command->SendGetPlayerIDProtocol("device", Into(heard, "b"));
  // Ends the subscription of a listener that "b" has already replaced. It may clear the command's
  // listener only if that is still its own, or "b" would go unheard.
  earlier.reset();
  Answer();
  EXPECT_EQ(heard, std::vector<std::string>{"b:p7/3"});
}

TEST_F(ProtocolCommandTest, AnEndedSubscriptionHearsNothing) {
  auto subscription = command->SendGetPlayerIDProtocol("device", Into(heard, "a"));
  subscription.Reset();
  Answer();
  EXPECT_TRUE(heard.empty());
}

TEST_F(ProtocolCommandTest, RefusedOneCallSendLeavesTheListenerOfTheRequestInFlight) {
  auto first = command->SendGetPlayerIDProtocol("device", Into(heard, "a"));
  Engine::Subscription second;
  // The requester is busy with the first request, so this send throws. The command must not have
  // put "b" in place of "a" by then, and second stays empty because the assignment is not reached.
  EXPECT_THROW(second = command->SendGetPlayerIDProtocol("device", Into(heard, "b")),
               GameNetwork::ProtocolException);
  Answer();
  EXPECT_EQ(heard, std::vector<std::string>{"a:p7/3"});
}

TEST_F(ProtocolCommandTest, CommandGoneBeforeItsAnswerIsQuiet) {
  auto subscription = command->SendGetPlayerIDProtocol("device", Into(heard, "a"));
  // Drops the test's pointer while the request is still open. The requester must nevertheless
  // finish it when the answer comes, or it would stay busy and refuse later requests.
  command.reset();
  Answer();
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(rig.webRequester->IsSending());
}

TEST(ProtocolCommandFailureTest, OnlyAFinalFailureIsToldToTheFailureListener) {
  // A failure counts as final when the request will not be sent again: 403 and an answer that is
  // no JSON object give one call, a lost connection and 503 give none because the request is kept.
  const struct {
    const char* what;
    Engine::HttpResult result;
    int finals;
  } cases[] = {
      {"no answer: sent again when the panel closes", FakeHttpTransport::TransportError("reset"), 0},
      {"a server failure: sent again", FakeHttpTransport::Status(503), 0},
      {"a refusal", FakeHttpTransport::Status(403), 1},
      {"an unreadable answer", FakeHttpTransport::Ok("[]"), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestSupport::ProtocolRig rig;
    auto command = rig.Make<GetPlayerIDCommand>();
    int finals = 0, answers = 0;
    auto failures = command->RegisterOnFinalFailure([&] { ++finals; });
    // Queues the result ahead of the send; it is delivered in the frame below.
    rig.transport->Script(c.result);
    auto answer = command->SendGetPlayerIDProtocol("device", [&](auto) { ++answers; });
    rig.Frame();
    EXPECT_EQ(finals, c.finals);
    EXPECT_EQ(answers, 0);
  }
}

}  // namespace
