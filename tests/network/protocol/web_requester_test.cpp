/*
 * Follows requests through the requester over a fake transport: a command hands over its record,
 * the transport notes the post, and a result scripted beforehand or completed by hand is delivered
 * in the next frame. The tests then compare the log, the panel and the listener calls. One request
 * may be open at a time. After a failure, closing the message panel either resends the kept
 * request or, when the answer was final, just frees the screen.
 */
#include "network/protocol/web_requester.h"

#include <gtest/gtest.h>

#include "network/protocol/protocol_exception.h"
#include "support/protocol_rig.h"
#include "ui/network/network_connection_setter.h"
#include "ui/network/pet_room_block.h"

namespace {

using Engine::FakeHttpTransport;
using ProtocolTestRecords::AddPlayerCreditPackage;
using ProtocolTestRecords::PurchasePackage;
using Part = TestSupport::FakeNetworkPanelView::Part;
using Logging::LogLevelEnum;

class WebRequesterTest : public ::testing::Test {
 protected:
  TestSupport::ProtocolRig rig;
  std::vector<std::shared_ptr<ProtocolTestRecords::GetPlayerIDResultPackage>> answers;

  // Returns a listener that stores the answers in order of arrival. It captures this, so its
  // subscription must end before the fixture does; the tests hold it in a local.
  ProtocolTestRecords::TestCommand::AnswerAction Collect() {
    return [this](std::shared_ptr<ProtocolTestRecords::GetPlayerIDResultPackage> p) {
      answers.push_back(std::move(p));
    };
  }
  std::vector<std::string> LogTexts() const { return rig.Messages(); }
};

TEST_F(WebRequesterTest, GetPlayerIDPostsExactJsonToBaseAddressPlusPath) {
  auto command = rig.MakeCommand();
  auto subscription = command->RegisterOnReceivePackageEvent(Collect());
  command->SendGetPlayerIDProtocol("abc");

  ASSERT_EQ(rig.transport->Requests().size(), 1u);
  const auto& request = rig.transport->LastRequest();
  EXPECT_EQ(request.url, "https://game.test:8087/GetPlayerID");
  EXPECT_EQ(request.body, R"({"DeviceID":"abc"})");
  // No session token is known yet, so the request id is the sole header. The rig's ids count up
  // from "req-1".
  ASSERT_EQ(request.headers.size(), 1u);
  EXPECT_EQ(request.headers[0].name, "X-Request-Id");
  EXPECT_EQ(request.headers[0].value, "req-1");
  // The "Send" line: status, full url, the JSON text, a closing blank.
  EXPECT_EQ(LogTexts().back(),
            R"([Status]:Send [URL]:https://game.test:8087/GetPlayerID [Content]:{"DeviceID":"abc"} )");
  EXPECT_EQ(rig.view->visible, Part::TouchBlock);
}

TEST_F(WebRequesterTest, RecordAtDefaultsWritesEveryMemberAndTokenGoesInAHeader) {
  rig.sender->SetSessionToken("s3cret");
  auto command = rig.MakeCommand("AddPlayerCredit");
  // The record is sent untouched: members at their default values are still written and not left
  // out of the JSON.
  command->SendPackage(std::make_shared<AddPlayerCreditPackage>());
  const auto& request = rig.transport->LastRequest();
  EXPECT_EQ(request.body, R"({"PlayerID":"","AddCredit":0,"ActionID":0})");
  // The id comes first and the token second; other tests rely on this when they read headers[0] as
  // the id.
  ASSERT_EQ(request.headers.size(), 2u);
  EXPECT_EQ(request.headers[1].name, "Authorization");
  EXPECT_EQ(request.headers[1].value, "Bearer s3cret");
  for (const auto& text : LogTexts()) EXPECT_EQ(text.find("s3cret"), std::string::npos);
}

TEST_F(WebRequesterTest, SessionTokenOfAnAnswerGoesInLaterRequestsOnlyAndIsNeverLogged) {
  auto command = rig.MakeCommand();
  // The answer is queued before the send and delivered by Frame. The token in it therefore cannot
  // be in the first request, which has one header, and shows up in the second.
  rig.transport->ScriptText(R"({"PlayerID":"5","SessionToken":"tok-123"})");
  command->SendGetPlayerIDProtocol("abc");
  EXPECT_EQ(rig.transport->LastRequest().headers.size(), 1u);
  rig.Frame();
  command->SendGetPlayerIDProtocol("abc");
  ASSERT_EQ(rig.transport->LastRequest().headers.size(), 2u);
  EXPECT_EQ(rig.transport->LastRequest().headers[1].value, "Bearer tok-123");
  EXPECT_FALSE(rig.log->Contains("tok-123"));
  // The Recv line keeps the field but masks its value, while the header above carries the real
  // one.
  EXPECT_TRUE(rig.log->Contains(R"("SessionToken":"***")"));
}

TEST_F(WebRequesterTest, EmptyObjectAnswerReachesListenerWithDefaultsInALaterFrame) {
  auto command = rig.MakeCommand();
  auto subscription = command->RegisterOnReceivePackageEvent(Collect());
  rig.transport->ScriptText("{}");
  command->SendGetPlayerIDProtocol("abc");
  // Even an answer that is ready at once is not delivered inside the send call, so the sender's
  // code finishes before its listener runs.
  EXPECT_TRUE(answers.empty());
  rig.Frame();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]->PlayerID, "");
  EXPECT_EQ(answers[0]->CurrentDataVersion, 0);
  EXPECT_FALSE(answers[0]->EnableAD);
  EXPECT_EQ(LogTexts().back(), "[Status]:Recv [URL]:https://game.test:8087/GetPlayerID [Content]:{} ");
  EXPECT_EQ(rig.view->visible, Part::None);
  EXPECT_FALSE(rig.webRequester->IsSending());
}

TEST_F(WebRequesterTest, FailuresLogThePartsLinesInOrderAndShowThePanel) {
  const std::string sendLine =
      R"([Status]:Send [URL]:https://game.test:8087/GetPlayerID [Content]:{"DeviceID":"abc"} )";
  const std::string failedLine =
      R"(Recv protocol failed: https://game.test:8087/GetPlayerID content:{"DeviceID":"abc"})";
  struct Case {
    const char* name;
    Engine::HttpResult result;
    std::vector<std::string> lines;  // the game log after the Send line
    std::string consoleText;
  };
  // The expected lines follow the path of the failure. An HTTP error logs status line, status name
  // and headers before the failed line. An empty answer has no Recv line. An unreadable one was
  // received, so its Recv line comes first and the reading error, with the record's field, last.
  const Case cases[] = {
      {"empty answer",
       FakeHttpTransport::Ok(""),
       {failedLine, "https://game.test:8087/GetPlayerID recv content is empty"},
       ""},
      {"404",
       FakeHttpTransport::Status(404, "gone", {{"Content-Type", "text/plain"}, {"X-Reason", "no such path"}}),
       {"HTTP/1.1 404 NotFound", "NotFound", "Content-Type:text/plain", "X-Reason:no such path", failedLine,
        "HttpRequestException: HTTP/1.1 404 NotFound"},
       "HttpRequestException: HTTP/1.1 404 NotFound"},
      {"time-out",
       FakeHttpTransport::TransportError("Operation timed out after 30000 milliseconds"),
       {"Operation timed out after 30000 milliseconds", failedLine,
        "HttpRequestException: Operation timed out after 30000 milliseconds"},
       "HttpRequestException: Operation timed out after 30000 milliseconds"},
      {"unreadable answer",
       FakeHttpTransport::Ok(R"({"CurrentDataVersion":"seven"})"),
       {R"([Status]:Recv [URL]:https://game.test:8087/GetPlayerID [Content]:{"CurrentDataVersion":"seven"} )",
        failedLine,
        "https://game.test:8087/GetPlayerID GetPlayerIDResultPackage.CurrentDataVersion: expected int, got "
        "string"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig per case starts with an empty log, a hidden panel and a free requester.
    TestSupport::ProtocolRig local;
    auto command = local.MakeCommand();
    bool called = false;
    auto subscription = command->RegisterOnReceivePackageEvent([&](auto) { called = true; });
    local.transport->Script(c.result);
    command->SendGetPlayerIDProtocol("abc");
    local.Frame();

    std::vector<std::string> expected{sendLine};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    std::vector<std::string> texts = local.Messages();
    EXPECT_EQ(texts, expected);
    for (std::size_t i = 1; i < local.log->Lines().size(); ++i) {
      LogLevelEnum want = texts[i].rfind("[Status]:Recv", 0) == 0 ? LogLevelEnum::Info : LogLevelEnum::Error;
      EXPECT_EQ(local.log->Lines()[i].level, want) << texts[i];
    }
    // With an empty consoleText both sides are false, so the console is checked just in the cases
    // that name a text.
    EXPECT_EQ(local.console->Contains(c.consoleText) && !c.consoleText.empty(), !c.consoleText.empty());
    EXPECT_FALSE(called);
    EXPECT_EQ(local.view->visible, Part::Message);
    EXPECT_EQ(local.view->message, TestSupport::kConnectProtocolFailedEnglish);
    EXPECT_FALSE(local.webRequester->IsSending());
    // The next request is accepted.
    command->SendGetPlayerIDProtocol("abc");
    EXPECT_EQ(local.transport->Requests().size(), 2u);
  }
}

TEST_F(WebRequesterTest, ListenerMaySendTheNextRequest) {
  auto first = rig.MakeCommand();
  auto second = rig.MakeCommand("GetAccountInfo");
  bool secondAnswered = false;
  auto secondSubscription = second->RegisterOnReceivePackageEvent([&](auto) { secondAnswered = true; });
  // Sends from inside the first listener. This works only if the requester frees itself before it
  // calls the listener; otherwise the second send would be refused with an exception.
  auto firstSubscription =
      first->RegisterOnReceivePackageEvent([&](auto) { second->SendGetPlayerIDProtocol("abc"); });
  rig.transport->ScriptText("{}");
  rig.transport->ScriptText("{}");
  first->SendGetPlayerIDProtocol("abc");
  rig.Frame();
  // After one frame the second request is posted but not answered, although its answer is already
  // scripted. The touch block now belongs to that request, so ending the first must not have
  // removed it.
  ASSERT_EQ(rig.transport->Requests().size(), 2u);
  EXPECT_TRUE(rig.webRequester->IsSending());
  EXPECT_EQ(rig.view->visible, Part::TouchBlock);
  rig.Frame();
  EXPECT_TRUE(secondAnswered);
  EXPECT_EQ(rig.view->visible, Part::None);
}

TEST_F(WebRequesterTest, SecondRequestIsRefusedAndChangesNothing) {
  auto first = rig.MakeCommand();
  auto other = rig.MakeCommand("GetAccountInfo");
  auto firstSubscription = first->RegisterOnReceivePackageEvent(Collect());
  bool otherCalled = false;
  auto otherSubscription = other->RegisterOnReceivePackageEvent([&](auto) { otherCalled = true; });
  first->SendGetPlayerIDProtocol("abc");
  // Uses up 1.5 s of the 2 s delay before the connecting view.
  rig.Frame(1.5f);
  std::size_t lines = rig.log->Lines().size();
  // Caught by hand, not with EXPECT_THROW, to compare both texts of the exception. Both commands
  // send the same record type, so the record name does not tell them apart; the url in Text()
  // does, and it is that of the refused request.
  try {
    other->SendGetPlayerIDProtocol("xyz");
    ADD_FAILURE() << "no exception";
  } catch (const GameNetwork::ProtocolException& e) {
    EXPECT_STREQ(e.what(), "Only one packet can be sent at a time, protocol name : GetPlayerIDPackage");
    EXPECT_EQ(e.Text(), "https://game.test:8087/GetAccountInfo " + std::string(e.what()));
  }
  EXPECT_EQ(rig.transport->Requests().size(), 1u);
  // The refused request leaves no Send line, as it was never handed to the transport.
  EXPECT_EQ(rig.log->Lines().size(), lines);
  // The delay was not restarted by the refused request: 0.5 s more shows the connecting view.
  rig.Frame(0.5f);
  EXPECT_EQ(rig.view->visible, Part::Connecting);
  rig.transport->CompleteLast(FakeHttpTransport::Ok(R"({"PlayerID":"7"})"));
  rig.Frame();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]->PlayerID, "7");
  EXPECT_FALSE(otherCalled);
  EXPECT_EQ(rig.view->visible, Part::None);
}

TEST_F(WebRequesterTest, ConnectingViewOnlyAfterTwoSecondsOfScaledTime) {
  auto command = rig.MakeCommand();
  command->SendGetPlayerIDProtocol("abc");
  for (int i = 0; i < 100; ++i) rig.Frame(0.0f);  // time scale 0: the delay stands still
  // The frames of 0 s added nothing. 1.0 + 0.99 = 1.99 s is still short of the 2 s, and the 0.01 s
  // that follows reaches them.
  rig.Frame(1.0f);
  rig.Frame(0.99f);
  EXPECT_EQ(rig.view->Count("ShowConnectingUI"), 0);
  rig.Frame(0.01f);
  EXPECT_EQ(rig.view->visible, Part::Connecting);
  rig.transport->CompleteLast(FakeHttpTransport::Ok("{}"));
  rig.Frame();
  EXPECT_EQ(rig.view->visible, Part::None);

  // A fast answer never shows it, also not after the delay would have run out.
  TestSupport::ProtocolRig fast;
  auto quick = fast.MakeCommand();
  fast.transport->ScriptText("{}");
  quick->SendGetPlayerIDProtocol("abc");
  // This frame delivers the answer, which must also stop the delay: were it still running, the
  // next 5 s would carry it past 2 s and show the view.
  fast.Frame(1.9f);
  fast.Frame(5.0f);
  EXPECT_EQ(fast.view->Count("ShowConnectingUI"), 0);
}

TEST_F(WebRequesterTest, ClosingTheFailurePanelResendsSameRecordIdAndListener) {
  auto command = rig.MakeCommand();
  auto subscription = command->RegisterOnReceivePackageEvent(Collect());
  bool closeHandlerRan = false;
  // A second listener on the close event: the requester's resend must not keep it from being
  // called.
  auto closeSubscription =
      rig.presenter->RegisterOnPlayerClickCloseFailedButtonEvent([&] { closeHandlerRan = true; });
  rig.transport->Script(FakeHttpTransport::Status(503));
  command->SendGetPlayerIDProtocol("abc");
  rig.Frame();
  ASSERT_EQ(rig.view->visible, Part::Message);
  EXPECT_TRUE(rig.webRequester->HasFailedRequest());

  rig.view->PressConfirm();
  EXPECT_TRUE(closeHandlerRan);
  // The resend is posted within the button press, with no frame in between.
  ASSERT_EQ(rig.transport->Requests().size(), 2u);
  const auto& again = rig.transport->Requests()[1].request;
  EXPECT_EQ(again.url, "https://game.test:8087/GetPlayerID");
  EXPECT_EQ(again.body, R"({"DeviceID":"abc"})");
  // The id stays "req-1" because this is the same request again; the later send of a new request
  // takes "req-2".
  EXPECT_EQ(again.headers[0].value, "req-1");
  EXPECT_EQ(rig.view->visible, Part::TouchBlock);
  rig.transport->CompleteLast(FakeHttpTransport::Ok(R"({"PlayerID":"9"})"));
  rig.Frame();
  // The listener registered before the failure hears the resend's answer, once, without
  // registering again.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]->PlayerID, "9");
  // A new request gets a new id.
  command->SendGetPlayerIDProtocol("abc");
  EXPECT_EQ(rig.transport->LastRequest().headers[0].value, "req-2");
}

// A pet-room blocker that a feature showed before its request.
struct ShownPetRoomBlock : GameUI::IPetRoomBlock {
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  // Starts as shown, so a false value proves that Hide was called.
  bool shown = true;
};

TEST(FailedRequest, NoAnswerOrServerFailureIsResentOnCloseAndAnyOtherAnswerIsFinal) {
  // The server fails the first two requests in the given way and answers "{}" afterwards.
  struct Case {
    const char* kind;
    Engine::HttpResult failure;
    int closes;            // presses of the message panel's button, each while it is shown
    std::size_t requests;  // requests the server got
    int listenerCalls;
  };
  // Traced for "500": the send fails, the first close resends and fails again, the second close
  // resends and gets "{}", which makes 3 requests and 1 listener call. "reset" closes once and so
  // stops at 2 requests with the panel open. For "400" the first close ends the matter: 1 request,
  // no call.
  const Case cases[] = {
      {"connect failure",
       FakeHttpTransport::TransportError("Failed to connect to 127.0.0.1 port 9: Connection refused"), 2, 3,
       1},
      {"time-out", FakeHttpTransport::TransportError("Operation timed out after 30000 milliseconds"), 2, 3,
       1},
      {"reset, still failing", FakeHttpTransport::TransportError("Recv failure: Connection reset by peer"), 1,
       2, 0},
      {"500", FakeHttpTransport::Status(500, "internal error"), 2, 3, 1},
      {"503", FakeHttpTransport::Status(503), 2, 3, 1},
      {"400", FakeHttpTransport::Status(400, "malformed body"), 2, 1, 0},
      {"401", FakeHttpTransport::Status(401, "unknown session token"), 2, 1, 0},
      {"409", FakeHttpTransport::Status(409, "spending beyond the balance"), 2, 1, 0},
      {"unparsable 200 answer", FakeHttpTransport::Ok(R"({"CurrentDataVersion":"seven"})"), 2, 1, 0},
      {"empty answer", FakeHttpTransport::Ok(""), 2, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    TestSupport::ProtocolRig rig;
    auto block = std::make_shared<ShownPetRoomBlock>();
    GameUI::NetworkConnectionSetter setter(rig.presenter, block);
    setter.SetUp();
    auto command = rig.MakeCommand();
    int calls = 0;
    auto subscription = command->RegisterOnReceivePackageEvent([&](auto) { ++calls; });
    rig.transport->Script(c.failure);
    rig.transport->Script(c.failure);
    // More answers than any case needs, so a request sent once too often would be answered and
    // show up in the counts.
    for (int i = 0; i < 8; ++i) rig.transport->ScriptText("{}");
    command->SendGetPlayerIDProtocol("abc");
    rig.Frame();
    // Stops early when the panel is gone: a final failure allows 2 closes but uses 1.
    for (int close = 0; close < c.closes && rig.view->visible == Part::Message; ++close) {
      rig.view->PressConfirm();
      rig.Frame();
    }
    EXPECT_EQ(rig.transport->Requests().size(), c.requests);
    EXPECT_EQ(calls, c.listenerCalls);
    // Resends repeat the body and the id; neither is made anew.
    for (const auto& posted : rig.transport->Requests()) {
      EXPECT_EQ(posted.request.body, R"({"DeviceID":"abc"})");
      EXPECT_EQ(posted.request.headers[0].value, "req-1");
    }
    EXPECT_FALSE(rig.webRequester->IsSending());
    // The blocker is hidden after a failure too, even while the request is still kept for a
    // resend.
    EXPECT_FALSE(block->shown);
    // A request still failing shows the panel again; otherwise the screen is free.
    bool stillFailing = c.requests == 2;
    EXPECT_EQ(rig.view->visible, stillFailing ? Part::Message : Part::None);
    EXPECT_EQ(rig.webRequester->HasFailedRequest(), stillFailing);
  }
}

TEST(FailedRequest, ARefusalClosedFiveTimesIsSentOnceAndTheNextRequestGoesThrough) {
  TestSupport::ProtocolRig rig;
  auto block = std::make_shared<ShownPetRoomBlock>();
  GameUI::NetworkConnectionSetter setter(rig.presenter, block);
  setter.SetUp();
  auto command = rig.MakeCommand("InstallPlayerSceneObject");
  int calls = 0;
  auto subscription = command->RegisterOnReceivePackageEvent([&](auto) { ++calls; });
  rig.transport->Script(FakeHttpTransport::Status(400, "slot does not fit"));
  command->SendGetPlayerIDProtocol("abc");
  rig.Frame();
  ASSERT_EQ(rig.view->visible, Part::Message);
  // The first press closes the panel and the other four must find nothing to do. The frames add up
  // to 5 s, so a connecting delay left running would pass its 2 s and show in the checks below.
  for (int close = 0; close < 5; ++close) {
    rig.view->PressConfirm();
    rig.Frame(1.0f);
  }
  EXPECT_EQ(rig.transport->Requests().size(), 1u);
  EXPECT_EQ(calls, 0);
  // The panel was opened once, so none of the presses led to another failure.
  EXPECT_EQ(
      rig.view->Count("ShowMessageConfirmPanel:" + std::string(TestSupport::kConnectProtocolFailedEnglish)),
      1);
  EXPECT_EQ(rig.view->visible, Part::None);
  EXPECT_FALSE(block->shown);
  EXPECT_FALSE(rig.presenter->IsConnecting());
  // The refusal is logged once, as any failed request.
  EXPECT_EQ(rig.log->Count(LogLevelEnum::Error,
                           "Recv protocol failed: https://game.test:8087/InstallPlayerSceneObject"),
            1);

  auto next = rig.MakeCommand("GetAccountInfo");
  std::shared_ptr<ProtocolTestRecords::GetPlayerIDResultPackage> answer;
  auto nextSubscription = next->RegisterOnReceivePackageEvent([&](auto p) { answer = std::move(p); });
  next->SendGetPlayerIDProtocol("abc");
  EXPECT_EQ(rig.view->visible, Part::TouchBlock);
  // Answered by hand, because the one scripted result went to the refused request.
  rig.transport->CompleteLast(FakeHttpTransport::Ok(R"({"PlayerID":"4"})"));
  rig.Frame();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->PlayerID, "4");
  // The second id in the rig's count: the five presses used up none.
  EXPECT_EQ(rig.transport->LastRequest().headers[0].value, "req-2");
  EXPECT_EQ(rig.view->visible, Part::None);
  EXPECT_EQ(calls, 0);
}

// Values are masked by the name of their field, in nested objects and arrays too. An empty value
// stays empty, so the log still shows that nothing was sent, and a text that is not JSON comes
// back unchanged.
TEST(ProtocolLog, MasksReceiptsAndTokensAtAnyDepth) {
  EXPECT_EQ(GameNetwork::MaskSecrets(R"({"PlayerID":"1","Payload":"receipt-data"})"),
            R"({"PlayerID":"1","Payload":"***"})");
  EXPECT_EQ(GameNetwork::MaskSecrets(R"({"A":[{"SessionToken":"t"}],"IdentityToken":"x","Receipt":"r"})"),
            R"({"A":[{"SessionToken":"***"}],"IdentityToken":"***","Receipt":"***"})");
  EXPECT_EQ(GameNetwork::MaskSecrets(R"({"Payload":""})"), R"({"Payload":""})");
  EXPECT_EQ(GameNetwork::MaskSecrets("not json"), "not json");
  TestSupport::ProtocolRig rig;
  auto command = rig.MakeCommand("Player/PurchasePassTicket");
  auto package = std::make_shared<PurchasePackage>();
  package->PlayerID = "1";
  package->Payload = "receipt-data";
  command->SendPackage(package);
  // The server gets the real payload; the masking applies to the text written to the log.
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"1","Payload":"receipt-data"})");
  EXPECT_FALSE(rig.log->Contains("receipt-data"));
  EXPECT_TRUE(rig.log->Contains(R"("Payload":"***")"));
}

}  // namespace
