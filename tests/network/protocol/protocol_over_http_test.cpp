// The protocol layer over the real HTTP client against a loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "engine/http/curl_http_transport.h"
#include "network/commands/account_commands.h"
#include "support/http_wait.h"
#include "support/loopback_server.h"
#include "support/protocol_rig.h"

namespace {

using Part = TestSupport::FakeNetworkPanelView::Part;

// Replaces the rig's sender and requester by ones that post through the real HTTP client, while
// log, panel and console stay the rig's and can be inspected. The tests make their commands after
// this swap.
struct ProtocolOverHttpTest : ::testing::Test {
  void SetUp() override {
    // The handler runs on a thread of the server, hence the lock around the vectors. The extra
    // "Unknown" field checks that a field the record does not have is no reading error.
    server.Http().Post("/GetPlayerID", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      bodies.push_back(req.body);
      requestIds.push_back(req.get_header_value("X-Request-Id"));
      res.set_content(R"({"DeviceID":"abc","PlayerID":"17","AccountType":"None","Unknown":1})",
                      "application/json");
    });
    server.Start();
    rig.sender = std::make_shared<GameNetwork::ProtocolPackageSender>(transport);
    rig.webRequester =
        std::make_shared<GameNetwork::WebRequester>(rig.presenter, rig.logWriter, rig.sender, rig.console);
    rig.webUrl->SetWebUrl(server.Url("/"));
  }
  // Waits in real time because the answer comes over a socket: the transport is polled until done
  // holds, and a time-out fails the assertion. One presenter update of a 1/60 s frame follows.
  void Pump(const std::function<bool()>& done) {
    ASSERT_TRUE(TestSupport::PollUntil(*transport, done));
    rig.presenter->OnUpdate(1.0f / 60);
  }

  TestSupport::LoopbackServer server;
  std::shared_ptr<Engine::CurlHttpTransport> transport = std::make_shared<Engine::CurlHttpTransport>();
  TestSupport::ProtocolRig rig;
  std::mutex mutex;
  std::vector<std::string> bodies;
  std::vector<std::string> requestIds;
};

TEST_F(ProtocolOverHttpTest, GetPlayerIDRoundTripReachesTheListener) {
  auto command = rig.Make<GameNetwork::GetPlayerIDCommand>();
  std::shared_ptr<GameNetwork::GetPlayerIDResultPackage> answer;
  auto answerSubscription = command->RegisterOnReceivePackageEvent(
      [&](std::shared_ptr<GameNetwork::GetPlayerIDResultPackage> p) { answer = p; });
  command->SendGetPlayerIDProtocol("abc");
  Pump([&] { return answer != nullptr; });
  EXPECT_EQ(answer->PlayerID, "17");
  EXPECT_EQ(bodies, std::vector<std::string>{R"({"DeviceID":"abc"})"});
  EXPECT_FALSE(requestIds[0].empty());
  EXPECT_EQ(rig.view->visible, Part::None);
  EXPECT_FALSE(rig.webRequester->IsSending());
}

TEST_F(ProtocolOverHttpTest, UnknownPathLogsTheRealStatusAndShowsThePanel) {
  auto command = rig.MakeCommand("NoSuchPath");
  command->SendGetPlayerIDProtocol("abc");
  Pump([&] { return rig.view->visible == Part::Message; });
  auto messages = rig.Messages();
  ASSERT_GE(messages.size(), 4u);
  // Entry 0 is the Send line, so the failure starts at 1. Entry 1 carries the reason phrase as the
  // server sent it, with a blank; entry 2 is the status name without one.
  EXPECT_EQ(messages[1], "HTTP/1.1 404 Not Found");
  EXPECT_EQ(messages[2], "NotFound");
  // Searched for instead of read at a fixed index, because the answer's header lines come before
  // it and their number is up to the server.
  EXPECT_NE(
      std::find(messages.begin(), messages.end(),
                "Recv protocol failed: " + server.Url("/NoSuchPath") + R"( content:{"DeviceID":"abc"})"),
      messages.end());
  EXPECT_TRUE(rig.console->Contains("HttpRequestException: HTTP/1.1 404 Not Found"));
}

// Takes one requester through three failures in a row: a 503 that is kept and resent, a 409 that
// is final, and a connection nobody accepts, which is kept again.
TEST_F(ProtocolOverHttpTest, ServerFailureIsResentWithItsIdARefusalIsNotAndNoServerIsRetryable) {
  int flakyCalls = 0, refusals = 0;
  std::vector<std::string> flakyIds;
  server.Http().Post("/Flaky", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    flakyIds.push_back(req.get_header_value("X-Request-Id"));
    // Fails the first call only, so the resend after the panel closes gets a proper answer.
    if (++flakyCalls == 1) {
      res.status = 503;
      return;
    }
    res.set_content(R"({"PlayerID":"3"})", "application/json");
  });
  server.Http().Post("/Refuse", [&](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex);
    ++refusals;
    res.status = 409;
  });
  int answers = 0;
  auto flaky = rig.MakeCommand("Flaky");
  auto flakySubscription = flaky->RegisterOnReceivePackageEvent([&](auto) { ++answers; });
  flaky->SendGetPlayerIDProtocol("abc");
  Pump([&] { return rig.view->visible == Part::Message; });
  rig.view->PressConfirm();
  Pump([&] { return answers == 1; });
  ASSERT_EQ(flakyIds.size(), 2u);
  // The resend repeats the request id, by which a server can tell a repeat from a new request.
  EXPECT_EQ(flakyIds[0], flakyIds[1]);

  auto refuse = rig.MakeCommand("Refuse");
  auto refuseSubscription = refuse->RegisterOnReceivePackageEvent([&](auto) { ++answers; });
  refuse->SendGetPlayerIDProtocol("abc");
  Pump([&] { return rig.view->visible == Part::Message; });
  // Closing the panel after a refusal just clears the screen: nothing is sent and nothing is kept
  // for later.
  rig.view->PressConfirm();
  EXPECT_FALSE(rig.webRequester->IsSending());
  EXPECT_FALSE(rig.webRequester->HasFailedRequest());
  EXPECT_EQ(rig.view->visible, Part::None);

  // Nobody listens on the port any more: no answer at all, kept for the resend.
  TestSupport::LoopbackServer gone;
  // Starting and stopping a server yields a well-formed address whose port has just been given up.
  gone.Start();
  gone.Stop();
  // The command was made under the old address, so this works only because the base address is
  // read at the time of sending.
  rig.webUrl->SetWebUrl(gone.Url("/"));
  flaky->SendGetPlayerIDProtocol("abc");
  Pump([&] { return rig.view->visible == Part::Message; });
  EXPECT_TRUE(rig.webRequester->HasFailedRequest());
  EXPECT_EQ(refusals, 1);
  // Traced through the test: the 503 gives 0 answers, its resend 1, and neither the 409 nor the
  // missing server adds to that.
  EXPECT_EQ(answers, 1);
}

// The cap has to win over the status: a plain 503 would be kept for a resend, but an answer that
// is too large would most likely be too large again. The body is 1001 bytes against a cap of 1000,
// one byte over.
TEST_F(ProtocolOverHttpTest, AnAnswerOverTheCapIsFinalEvenFromAFailingServer) {
  Engine::HttpClientSettings settings;
  settings.maxAnswerBytes = 1000;
  transport->SetSettings(settings);
  int calls = 0;
  server.Http().Post("/Huge", [&](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex);
    ++calls;
    res.status = 503;
    res.set_content(std::string(1001, 'x'), "text/plain");
  });
  auto command = rig.MakeCommand("Huge");
  command->SendGetPlayerIDProtocol("abc");
  Pump([&] { return rig.view->visible == Part::Message; });
  EXPECT_FALSE(rig.webRequester->HasFailedRequest());
  rig.view->PressConfirm();
  EXPECT_FALSE(rig.webRequester->IsSending());
  // Closing the panel has not led to a second call.
  EXPECT_EQ(calls, 1);
}

// A client whose hand-over fails at once.
struct BrokenTransport : Engine::IHttpTransport {
  // Throws instead of reporting through the completion, so no completion will ever come and the
  // layer above has to end the request itself.
  void Post(Engine::HttpRequest, Engine::HttpCompletion) override {
    throw std::runtime_error("no network stack");
  }
  void Poll() override {}
  std::size_t OpenCount() const override { return 0; }
};

TEST(ProtocolHandOver, FailingAtOnceIsASendFailureAndTheRequesterIsFreeAgain) {
  TestSupport::ProtocolRig rig;
  rig.sender = std::make_shared<GameNetwork::ProtocolPackageSender>(std::make_shared<BrokenTransport>());
  rig.webRequester =
      std::make_shared<GameNetwork::WebRequester>(rig.presenter, rig.logWriter, rig.sender, rig.console);
  auto command = rig.MakeCommand();
  command->SendGetPlayerIDProtocol("abc");
  auto messages = rig.Messages();
  // No frame has run since the send, so the failure is handled within the send call. The three
  // lines are the Send line, the "Send protocol failed" line, which differs from the "Recv" one
  // for a failed answer, and the exception.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1],
            R"(Send protocol failed: https://game.test:8087/GetPlayerID content:{"DeviceID":"abc"})");
  EXPECT_EQ(messages[2], "System.Exception: no network stack");
  EXPECT_EQ(rig.view->visible, Part::Message);
  EXPECT_FALSE(rig.webRequester->IsSending());
  // A failed hand-over is kept for a resend, as a lost connection is.
  EXPECT_TRUE(rig.webRequester->HasFailedRequest());
}

}  // namespace

#include "network/commands/currency_commands.h"
#include "server/game_server.h"

namespace {

// Talks to the game server running in this process. The answer to CreateAccount leaves a session
// token in the sender, and GetAccountInfo, sent through that same sender, must then be answered
// with the player's record.
TEST(ProtocolWithLocalServer, AccountAnswerTokenAuthorizesTheNextRequests) {
  LocalServer::GameServerOptions options;
  options.dataFolder = CATGAME_SOURCE_DIR "/server/data";
  options.log = [](const std::string&) {};
  LocalServer::GameServer server(options);
  // Port 0 lets the system pick a free port; the one picked is returned and goes into the base
  // address below.
  int port = server.Start(0);
  {  // the client closes its kept-alive connection before the server stops
    auto transport = std::make_shared<Engine::CurlHttpTransport>();
    TestSupport::ProtocolRig rig;
    rig.sender = std::make_shared<GameNetwork::ProtocolPackageSender>(transport);
    rig.webRequester =
        std::make_shared<GameNetwork::WebRequester>(rig.presenter, rig.logWriter, rig.sender, rig.console);
    rig.webUrl->SetWebUrl("http://127.0.0.1:" + std::to_string(port) + "/");

    auto create = rig.Make<GameNetwork::CreateAccountCommand>();
    std::string playerId;
    auto createSubscription = create->RegisterOnReceivePackageEvent(
        [&](std::shared_ptr<GameNetwork::CreateAccountResultPackage> p) { playerId = p->PlayerID; });
    create->SendCreateAccountProtocol("0123456789abcdef0123456789abcdef", "test device");
    // Waits for either outcome, so a failed request ends the wait as soon as its panel shows and
    // not by time-out. The assertion after it then tells the two apart.
    ASSERT_TRUE(TestSupport::PollUntil(
        *transport, [&] { return !playerId.empty() || rig.view->visible == Part::Message; }));
    ASSERT_FALSE(playerId.empty());
    EXPECT_TRUE(rig.sender->HasSessionToken());

    auto account = rig.Make<GameNetwork::GetAccountInfoCommand>();
    std::shared_ptr<GameNetwork::GetAccountInfoResultPackage> balances;
    auto accountSubscription = account->RegisterOnReceivePackageEvent(
        [&](std::shared_ptr<GameNetwork::GetAccountInfoResultPackage> p) { balances = p; });
    account->SendAccountInfoProtocol(playerId);
    ASSERT_TRUE(
        TestSupport::PollUntil(*transport, [&] { return balances || rig.view->visible == Part::Message; }));
    // On failure this prints the last log line, which names the reason.
    ASSERT_TRUE(balances) << rig.Messages().back();
    EXPECT_EQ(balances->PlayerID, playerId);
  }
  server.Stop();
}

}  // namespace
