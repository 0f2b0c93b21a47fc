/*
 * Drives the Facebook and Apple login tools with scripted fake services and counts the events the
 * tools raise. A test scripts an outcome, calls the tool, then calls Update on the fake before it
 * reads the counters, the user id and the token. The fake and the test share one signer, so the
 * test can verify that a token belongs to the expected user.
 */
#include "network/binding/third_party_login_tools.h"

#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "engine/services/apple_sign_in.h"
#include "engine/services/facebook_service.h"
#include "engine/services/identity_token.h"
#include "framework/application/time_scale.h"

namespace {

using namespace GameNetwork;
using Engine::LoginOutcome;

// Keeps the calls in one list, so that their order can be checked as well as their number.
struct RecordingTimeScale : GameFramework::ITimeScaleConsole {
  void StopTime() override { calls.push_back("StopTime"); }
  void StartTime() override { calls.push_back("StartTime"); }
  std::vector<std::string> calls;
};

// The order of the members matters: the tool needs the time scale and service above it, and the
// subscriptions need the tool. Destruction runs the other way, so the subscriptions go before the
// counters their callbacks write to.
class FaceBookLoginToolTest : public ::testing::Test {
 protected:
  std::shared_ptr<Engine::IdentityTokenSigner> signer = std::make_shared<Engine::IdentityTokenSigner>("key");
  std::shared_ptr<Engine::FakeFacebookService> facebook =
      std::make_shared<Engine::FakeFacebookService>(signer);
  std::shared_ptr<RecordingTimeScale> timeScale = std::make_shared<RecordingTimeScale>();
  FaceBookLoginTool tool{timeScale, facebook};
  int finished = 0;
  int loggedIn = 0;
  Engine::Subscription finishedSubscription =
      tool.RegisterLoginToolInitializeFinishedEvent([this] { ++finished; });
  Engine::Subscription loginSubscription = tool.RegisterSuccessfullyLoginEvent([this] { ++loggedIn; });
};

// The finished event must come within Initialize itself, as Update is not called here; the service
// is activated but not started a second time.
TEST_F(FaceBookLoginToolTest, AnInitialisedServiceFinishesAtOnce) {
  facebook->SetAlreadyInitialized(true);
  tool.Initialize();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(facebook->ActivateCount(), 1);
  EXPECT_EQ(facebook->InitCount(), 0);
}

TEST_F(FaceBookLoginToolTest, TheStartFinishesLaterWhetherOrNotTheServiceCameUp) {
  for (bool succeeds : {true, false}) {
    // A new service and tool for each round keep the first start from counting in the second.
    auto service = std::make_shared<Engine::FakeFacebookService>(signer);
    service->SetInitSucceeds(succeeds);
    FaceBookLoginTool fresh(timeScale, service);
    int done = 0;
    auto subscription = fresh.RegisterLoginToolInitializeFinishedEvent([&] { ++done; });
    fresh.Initialize();
    EXPECT_EQ(done, 0);
    service->Update();
    // The event is raised after a failed start too, so whoever waits for it can go on; only the
    // activation depends on success.
    EXPECT_EQ(done, 1) << succeeds;
    EXPECT_EQ(service->ActivateCount(), succeeds ? 1 : 0);
  }
}

TEST_F(FaceBookLoginToolTest, CoveringTheGameStopsTimeAndUncoveringStartsIt) {
  tool.Initialize();
  // The argument tells whether the game is visible: false stops time, true starts it again.
  facebook->CoverGame(false);
  facebook->CoverGame(true);
  EXPECT_EQ(timeScale->calls, (std::vector<std::string>{"StopTime", "StartTime"}));
}

TEST_F(FaceBookLoginToolTest, OnlyASuccessfulLoginKeepsTheUserAndItsSignedToken) {
  // The outcomes are used up in this order, one for each login.
  facebook->ScriptLogin({LoginOutcome::Cancel, "", ""});
  facebook->ScriptLogin({LoginOutcome::Failure, "", "no network"});
  facebook->ScriptLogin({LoginOutcome::Success, "fan", ""});
  // Two rounds take the cancelled and the failed login; neither may raise the event or leave a
  // user id.
  for (int i = 0; i < 2; ++i) {
    tool.Login();
    facebook->Update();
    EXPECT_EQ(loggedIn, 0);
    EXPECT_EQ(tool.GetUserId(), "");
  }
  tool.Login();
  facebook->Update();
  EXPECT_EQ(loggedIn, 1);
  EXPECT_EQ(tool.GetUserId(), "fan");
  // Verify returns the user the token was signed for, so this ties the token to both the provider
  // name and the user.
  EXPECT_EQ(signer->Verify("FB", tool.GetIdentityToken()), "fan");
  EXPECT_EQ(facebook->LoginRequests().back(), (std::vector<std::string>{"public_profile", "email"}));
}

// Each outcome is scripted just before its login, so the failure's text is checked before a
// success follows on the same tool.
TEST(AppleIDLoginTool, AnErrorGoesToTheConsoleAndASuccessRaisesTheLogin) {
  auto signer = std::make_shared<Engine::IdentityTokenSigner>("key");
  auto apple = std::make_shared<Engine::FakeSignInWithApple>(signer);
  auto console = std::make_shared<Engine::Console>();
  AppleIDLoginTool tool(apple, console);
  int loggedIn = 0;
  auto subscription = tool.RegisterSuccessfullyLoginEvent([&] { ++loggedIn; });
  apple->ScriptLogin({LoginOutcome::Failure, "", "no network"});
  tool.Login();
  apple->Update();
  EXPECT_EQ(loggedIn, 0);
  EXPECT_TRUE(console->Contains("no network"));
  apple->ScriptLogin({LoginOutcome::Success, "apple-fan", ""});
  tool.Login();
  apple->Update();
  EXPECT_EQ(loggedIn, 1);
  EXPECT_EQ(tool.GetUserId(), "apple-fan");
  EXPECT_EQ(signer->Verify("Apple", tool.GetIdentityToken()), "apple-fan");
}

// This tool is built without any service, so there is no Update to wait for and the counter can be
// read right after Login.
TEST(MockAppleIDLoginTool, NeverLogsIn) {
  MockAppleIDLoginTool tool;
  int loggedIn = 0;
  auto subscription = tool.RegisterSuccessfullyLoginEvent([&] { ++loggedIn; });
  tool.Login();
  EXPECT_EQ(loggedIn, 0);
  EXPECT_EQ(tool.GetUserId(), "");
}

}  // namespace
