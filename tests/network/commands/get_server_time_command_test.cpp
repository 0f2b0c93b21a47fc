// "GetServerTime" answers whose time is in neither date form are unreadable: the request fails (logged,
// connection error shown), the listener is not called, and confirming the error sends it again.
#include <gtest/gtest.h>

#include "network/commands/account_commands.h"
#include "support/protocol_rig.h"

namespace {

using Engine::FakeHttpTransport;
using TestSupport::FakeNetworkPanelView;

TEST(GetServerTimeCommand, AnAnswerInNeitherDateFormFailsTheRequestForGood) {
  for (const char* text : {"2020/01/01 12:00:00", "2020-01-01T12:00:00", "2020-01-01 12:00:00", ""}) {
    TestSupport::ProtocolRig rig;
    auto command = rig.Make<GameNetwork::GetServerTimeCommand>();
    std::vector<std::string> received;
    auto answerSubscription = command->RegisterOnReceivePackageEvent(
        [&](std::shared_ptr<GameNetwork::GetServerTimeResultPackage> package) {
          received.push_back(package->ServerCurrentTime);
        });
    command->SendGetServerTimePackage("p1");
    rig.transport->CompleteLast(
        FakeHttpTransport::Ok(std::string(R"({"ServerCurrentTime":")") + text + "\"}"));
    rig.Frame();
    EXPECT_TRUE(received.empty()) << text;
    EXPECT_EQ(rig.view->visible, FakeNetworkPanelView::Part::Message) << text;
    EXPECT_TRUE(rig.log->Contains("ServerCurrentTime")) << text;
    // The server did answer: closing frees the screen and sends nothing; the next request goes through.
    rig.view->PressConfirm();
    EXPECT_EQ(rig.transport->Requests().size(), 1u) << text;
    EXPECT_EQ(rig.view->visible, FakeNetworkPanelView::Part::None) << text;
    command->SendGetServerTimePackage("p1");
    ASSERT_EQ(rig.transport->Requests().size(), 2u);
    rig.transport->CompleteLast(FakeHttpTransport::Ok(R"({"ServerCurrentTime":"2020-01-01T12:00:00Z"})"));
    rig.Frame();
    EXPECT_EQ(received, std::vector<std::string>{"2020-01-01T12:00:00Z"});
  }
}

}  // namespace
