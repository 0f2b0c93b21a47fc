// The login scene as the app builds it, against a scripted transport and the login fakes: the account
// check, the page states, the update dialog, entering the game and binding an outside login.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/options.h"
#include "app/screen_text.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/url_opener.h"
#include "engine/http/fake_http_transport.h"
#include "engine/http/http_frame_hook.h"
#include "engine/services/analytics.h"
#include "engine/services/apple_sign_in.h"
#include "engine/services/facebook_service.h"
#include "engine/services/identity_token.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectables.h"
#include "engine/ui/visible_screen.h"
#include "framework/kernel/kernel_initializer.h"
#include "game/scenes.h"
#include "network/binding/login_flow_process.h"
#include "network/binding/record_login_change_account_tool.h"
#include "network/login/play_login_audio_tool.h"
#include "network/serverdata/server_version.h"
#include "petslots/definitions/pet_slot_loaders.h"

namespace {

namespace fs = std::filesystem;
using Engine::FakeHttpTransport;
using Strings = std::vector<std::string>;

// Each test starts with the login scene loaded and its first request open. A test plays the server
// by answering the newest request, then reads the outcome from the request list, the visible
// screen lines, the console and the fakes.
class LoginSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The kernel is reached through a singleton and outlives a single test, so it is initialised
    // here and again in TearDown to keep one test's objects from reaching the next.
    GameFramework::KernelInitializer::GetInstance().InitialKernel();
    // The process id keeps test processes running side by side out of each other's folder. Tests
    // within one process share the path, which is why it is emptied before use as well as
    // afterwards.
    folder_ = fs::temp_directory_path() / ("catgame-login-scene-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    rt.GetDevice().SetPersistentDataPath(folder_.string());
    rt.GetDevice().SetAssetPath(CatGame::DefaultAssetFolder());
    // Ties the transport to the frame loop: a completed request reaches the scene during a later
    // rt.Step(), not at the moment it is completed.
    Engine::PollEachFrame(rt, transport);
    // The hook captures the fixture and drives the Facebook fake once a frame, so a scripted login
    // needs a Step before its result can be seen.
    rt.AddFrameHook(Engine::FramePhase::EarlyUpdate, [this] { facebook->Update(); });
    CatGame::SceneSettings settings{
        "http://127.0.0.1:9/", transport, facebook, apple, analytics, nullptr, nullptr, nullptr, nullptr};
    CatGame::RegisterScenes(rt, settings);
    rt.GetSceneManager().LoadScene("Login");
  }
  void TearDown() override {
    // The runtime quits first, while the kernel, the fakes and the data folder it was using still
    // exist.
    rt.Quit();
    GameFramework::KernelInitializer::GetInstance().InitialKernel();
    fs::remove_all(folder_);
  }

  // Gives the part after the last slash, so a URL ending in "/GetPlayerID" yields "GetPlayerID".
  // With no slash, npos + 1 wraps to 0 and the whole URL comes back. An index past the last
  // request throws from at().
  std::string Path(std::size_t index) const {
    const std::string& url = transport->Requests().at(index).request.url;
    return url.substr(url.rfind('/') + 1);
  }
  Strings Paths() const {
    Strings paths;
    for (std::size_t i = 0; i < transport->Requests().size(); ++i) paths.push_back(Path(i));
    return paths;
  }
  // Answers the last request and runs the frame that delivers it.
  void Answer(const std::string& body) {
    // A delivered answer may make the scene post its next request, which then becomes the last
    // one. Consecutive Answer calls therefore walk along a chain of requests, and their order must
    // match the order in which the scene sends them.
    transport->CompleteLast(FakeHttpTransport::Ok(body));
    rt.Step();
  }
  // The device is known to the server: the account check's answers and the version check.
  void KnownDevice(const std::string& accountType = "None", int availableVersion = 0) {
    // With the defaults this is {"PlayerID":"7","AccountType":"None","CurrentDataVersion":0}. It
    // is sent twice because the scene asks GetPlayerID twice before it asks for the client
    // version.
    const std::string reply =
        R"({"PlayerID":"7","AccountType":")" + accountType + R"(","CurrentDataVersion":0})";
    Answer(reply);
    rt.Step();  // the Facebook fake finishes its start a frame later
    Answer(reply);
    Answer(R"({"PlayerID":"7","AvailableClientVersion":)" + std::to_string(availableVersion) + "}");
  }
  // Tests pass full lines, with kind, path and text, when something must be there, and often a
  // bare name when it must not, so that no line of another kind or path slips through.
  bool Shows(const std::string& text) {
    return CatGame::ScreenShows(CatGame::ScreenLines(Engine::UI::ListVisible(rt)), text);
  }
  // Goes through the event system as a touch would, so the result tells a button that was reached
  // (Clicked) from one under something else (Covered).
  Engine::UI::ClickResult Click(const std::string& path) {
    return rt.Extension<Engine::UI::EventSystem>().Click(path);
  }
  // The button's own handler, for what no touch can reach while the touch blocker is up.
  void PressHandler(const std::string& path) {
    rt.FindAny(path)->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
  }
  int SentAccountIds() const { return static_cast<int>(analytics->EventsNamed("account id").size()); }

  Engine::Runtime rt{std::make_shared<Engine::FakeClock>()};
  std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
  // Must stay declared above the two login fakes: members are initialised in declaration order,
  // and both take this signer. Sharing it lets a test issue the same token that it expects in a
  // request.
  std::shared_ptr<Engine::IdentityTokenSigner> signer =
      std::make_shared<Engine::IdentityTokenSigner>("login-scene-test-key");
  std::shared_ptr<Engine::FakeFacebookService> facebook =
      std::make_shared<Engine::FakeFacebookService>(signer);
  std::shared_ptr<Engine::FakeSignInWithApple> apple = std::make_shared<Engine::FakeSignInWithApple>(signer);
  std::shared_ptr<Engine::FakeAnalyticsService> analytics = std::make_shared<Engine::FakeAnalyticsService>();

 private:
  fs::path folder_;
};

// Follows a first start: the id "-1" leads to CreateAccount, the account is then checked again as
// player 42, and the version check ends the chain.
TEST_F(LoginSceneTest, ANewDeviceGetsAnAccountAndReportsItsIdOnce) {
  EXPECT_TRUE(Shows("canvas LoginCanvas"));
  EXPECT_TRUE(Shows("text LoginCanvas/LoginPageView/versionText_: Version: 1.0.0-1"));
  EXPECT_EQ(transport->LastRequest().body,
            R"({"DeviceID":")" + rt.GetDevice().DeviceUniqueIdentifier() + "\"}");
  // The data version 3 in this first answer is the one found in ServerVersionRecorder after the
  // scene switch, although the later answer for player 42 carries 0.
  Answer(R"({"PlayerID":"-1","AccountType":"None","CurrentDataVersion":3})");
  ASSERT_EQ(Path(1), "CreateAccount");
  Answer(R"({"DeviceID":"d","PlayerID":"42","VerifyResult":true})");
  // The same extra frame as in KnownDevice; the second GetPlayerID has to be open before the next
  // Answer can complete it.
  rt.Step();
  Answer(R"({"PlayerID":"42","AccountType":"None","CurrentDataVersion":0})");
  Answer(R"({"PlayerID":"42","AvailableClientVersion":0})");
  EXPECT_EQ(Paths(), (Strings{"GetPlayerID", "CreateAccount", "GetPlayerID", "GetAvailableClientVersion"}));
  // An ASSERT, because the next line calls front(), which must not run on an empty list.
  ASSERT_EQ(SentAccountIds(), 1);
  const auto parameters = analytics->EventsNamed("account id").front().parameters;
  ASSERT_EQ(parameters.size(), 1u);
  EXPECT_EQ(parameters.front().first, "AccountID");
  // The id travels as text: the expected value wraps the string "42", not the number.
  EXPECT_EQ(parameters.front().second, Engine::AnalyticsValue(std::string("42")));
  EXPECT_TRUE(Shows("text LoginCanvas/LoginPageView/playerIDText_: PlayerID: 42"));
  EXPECT_TRUE(Shows("button LoginCanvas/LoginPageView/fbLoginButton_"));
  EXPECT_FALSE(Shows("appleLoginButton_"));

  // Quick play asks first, every time; no stays, yes enters. Each button sounds.
  auto* sounds = rt.FindAny("LoginSoundPlayer")->GetComponent<Engine::AudioSource>();
  // Drops sounds played while the scene started, so that the list below holds just those of the
  // clicks.
  sounds->ClearCalls();
  // Two rounds show that a "no" is not remembered: the second press asks again.
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Click("LoginPageView/localLoginBtn_"), Engine::UI::ClickResult::Clicked);
    EXPECT_TRUE(Shows("LocalLoginConfirmView/yesBtn_"));
    ASSERT_EQ(Click("LocalLoginConfirmView/noBtn_"), Engine::UI::ClickResult::Clicked);
    EXPECT_FALSE(Shows("LocalLoginConfirmView"));
  }
  // "Released" on the console is the sign, here and in the tests below, that the game is being
  // entered. Two refusals must not have produced it.
  EXPECT_FALSE(rt.GetConsole().Contains("Released"));
  Strings played;
  for (const auto& call : sounds->Calls()) played.push_back(call.operation + " " + call.clip);
  // Each round adds Icon, ScaleUI and No, so two rounds give six calls in this order.
  EXPECT_EQ(played, (Strings{"PlayOneShot Icon", "PlayOneShot ScaleUI", "PlayOneShot No", "PlayOneShot Icon",
                             "PlayOneShot ScaleUI", "PlayOneShot No"}));
  Click("LoginPageView/localLoginBtn_");
  ASSERT_EQ(Click("LocalLoginConfirmView/yesBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_TRUE(rt.GetConsole().Contains("Released"));
  EXPECT_TRUE(Shows("LoginPageView/checkDataObject_"));
  // The press has started the entry, but the login page was still on screen; the switch to Main is
  // seen after this frame.
  rt.Step();
  EXPECT_EQ(rt.GetSceneManager().GetActiveScene().Name(), "Main");
  // What crosses the switch.
  EXPECT_NE(rt.FindAny("LoginSoundPlayer"), nullptr);
  EXPECT_NE(rt.FindAny("LoginBGMPlayer"), nullptr);
  ASSERT_NE(rt.FindAny("ServerVersionRecorder"), nullptr);
  EXPECT_EQ(rt.FindAny("ServerVersionRecorder")
                ->GetComponent<GameNetwork::ServerVersionRecorder>()
                ->GetServerDataVersion(),
            3);
  ASSERT_NE(rt.FindAny("LoginChangeAccountRecorder"), nullptr);
  EXPECT_FALSE(rt.FindAny("LoginChangeAccountRecorder")
                   ->GetComponent<GameNetwork::LoginChangeAccountRecorder>()
                   ->IsAccountBind());
  // The main scene reads them once and ends them.
  auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  auto recorder = kernel->Get<GameNetwork::RecordLoginChangeAccountTool>();
  EXPECT_FALSE(recorder->IsBoundAccount());
  recorder->DestroyBindAccountRecorder();
  kernel->Get<GameNetwork::PlayLoginAudioTool>()->DestroyToolOnLoadGameSceneCompleted();
  // The recorder and both players are looked up again after a frame has passed, when their
  // destruction has taken effect.
  rt.Step();
  EXPECT_EQ(rt.FindAny("LoginChangeAccountRecorder"), nullptr);
  EXPECT_EQ(rt.FindAny("LoginSoundPlayer"), nullptr);
  EXPECT_EQ(rt.FindAny("LoginBGMPlayer"), nullptr);
  // Asking again once the recorder object is gone must still give a plain false.
  EXPECT_FALSE(recorder->IsBoundAccount());
}

// With a player id from the first answer there is no CreateAccount and no analytics report, and
// quick play enters without the yes/no question.
TEST_F(LoginSceneTest, AKnownDeviceEntersAtOnceWithoutAReport) {
  KnownDevice();
  EXPECT_EQ(Paths(), (Strings{"GetPlayerID", "GetPlayerID", "GetAvailableClientVersion"}));
  EXPECT_EQ(SentAccountIds(), 0);
  // The mute record says the music is on.
  EXPECT_TRUE(rt.FindAny("LoginBGMPlayer")->GetComponent<Engine::AudioSource>()->IsPlaying());
  EXPECT_TRUE(Shows("button LoginCanvas/LoginPageView/localLoginBtn_"));
  EXPECT_FALSE(Shows("instantPlayBtn_"));
  // The set-up loaded the cats' coin cycles for this scene (cats 0-7 ship).
  EXPECT_EQ(GameFramework::KernelInitializer::GetInstance()
                .GetKernel()
                ->Get<GameLogic::PetSlotSystem::PetAwardCreditTable>()
                ->Count(),
            8);
  ASSERT_EQ(Click("LoginPageView/localLoginBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_FALSE(Shows("LocalLoginConfirmView"));
  EXPECT_TRUE(rt.GetConsole().Contains("Released"));
}

TEST_F(LoginSceneTest, TheMockAppleLoginSendsNothing) {
  KnownDevice();
  // Taken after the account check, so its requests are not counted against the Apple login.
  const std::size_t before = transport->Requests().size();
  GameFramework::KernelInitializer::GetInstance()
      .GetKernel()
      ->Get<GameNetwork::AppleLoginFlowProcess>()
      ->Execute();
  // One frame gives the login the chance to send something before the count is compared.
  rt.Step();
  EXPECT_EQ(transport->Requests().size(), before);
}

// An account of type "FB" swaps the three login buttons for instantPlayBtn_, which enters on the
// first click.
TEST_F(LoginSceneTest, ABoundAccountLeavesOnlyInstantPlay) {
  KnownDevice("FB");
  EXPECT_FALSE(Shows("localLoginBtn_"));
  EXPECT_FALSE(Shows("fbLoginButton_"));
  EXPECT_FALSE(Shows("appleLoginButton_"));
  ASSERT_EQ(Click("LoginPageView/instantPlayBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_TRUE(rt.GetConsole().Contains("Released"));
}

TEST_F(LoginSceneTest, TheNoAccountIdNeverEntersAndNoIdAtAllChecksAgain) {
  // Before any answer the touch blocker covers the page; the button's handler would not send a second
  // check while the first is open.
  ASSERT_EQ(Click("LoginPageView/localLoginBtn_"), Engine::UI::ClickResult::Covered);
  PressHandler("LoginPageView/localLoginBtn_");
  // Still the one request from the scene's start: the handler ran, but the check was open.
  EXPECT_EQ(transport->Requests().size(), 1u);
  Answer(R"({"PlayerID":"-1","AccountType":"None"})");
  // "-1" with the account still being made: the question, then yes does not enter.
  Click("LoginPageView/localLoginBtn_");
  // CreateAccount is left unanswered, so the player id is still "-1" when yes is pressed; that is
  // what holds the entry back.
  Click("LocalLoginConfirmView/yesBtn_");
  EXPECT_FALSE(rt.GetConsole().Contains("Released"));
  EXPECT_FALSE(Shows("LoginPageView/checkDataObject_"));
  EXPECT_EQ(Paths(), (Strings{"GetPlayerID", "CreateAccount"}));
}

// A failed check leaves the page without a player id. Quick play then serves as the retry and
// sends GetPlayerID again instead of entering.
TEST_F(LoginSceneTest, AFailedAccountCheckIsSentAgainByQuickPlay) {
  transport->CompleteLast(FakeHttpTransport::Status(400));
  rt.Step();
  // The network message has to be confirmed first; the next line insists on Clicked, which a press
  // on a covered button does not return.
  ASSERT_EQ(Click("NetworkPanelView/networkMessagePanel_/confirmBtn_"), Engine::UI::ClickResult::Clicked);
  ASSERT_EQ(Click("LoginPageView/localLoginBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(Paths(), (Strings{"GetPlayerID", "GetPlayerID"}));
  EXPECT_FALSE(rt.GetConsole().Contains("Released"));
}

// The shipped build is 1.
TEST_F(LoginSceneTest, AnOlderBuildGetsTheModalStoreDialogThatKeepsItOut) {
  // The server offers version 2 against build 1, so the dialog appears. Version 1 in the next test
  // is the boundary, and the 0 that KnownDevice sends by default brings no dialog either.
  KnownDevice("None", 2);
  EXPECT_TRUE(Shows("button LoginCanvas/UpdateApplicationVersionView/goToStoreButton_"));
  Click("LoginPageView/localLoginBtn_");
  // The click's own result is left unchecked; what counts is that it did not enter the game.
  EXPECT_FALSE(rt.GetConsole().Contains("Released"));
  ASSERT_EQ(Click("UpdateApplicationVersionView/goToStoreButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(rt.Extension<Engine::UrlOpener>().LastOpened(), "https://catgame.example/store");
}

TEST_F(LoginSceneTest, AnEqualBuildGetsNoDialog) {
  KnownDevice("None", 1);
  EXPECT_FALSE(Shows("UpdateApplicationVersionView"));
  Click("LoginPageView/localLoginBtn_");
  EXPECT_TRUE(rt.GetConsole().Contains("Released"));
}

// Runs three logins in one scene, so each also shows that the one before left the page usable.
TEST_F(LoginSceneTest, BindingFacebookSucceedsIsRefusedOrIsCancelled) {
  KnownDevice();
  const std::size_t before = transport->Requests().size();

  // Cancelled: nothing is sent and the page stays.
  facebook->ScriptLogin({Engine::LoginOutcome::Cancel, "", ""});
  ASSERT_EQ(Click("LoginPageView/fbLoginButton_"), Engine::UI::ClickResult::Clicked);
  // This frame runs the fixture's Facebook hook, so a cancelled login has had its turn before the
  // requests are counted.
  rt.Step();
  EXPECT_EQ(transport->Requests().size(), before);

  // Refused: one tip, no other change.
  facebook->ScriptLogin({Engine::LoginOutcome::Success, "fb-user", ""});
  Click("LoginPageView/fbLoginButton_");
  rt.Step();
  // Binding first asks for the player id again and sends BindThirdPartyAccount after that answer,
  // so each accepted Facebook login needs two answers.
  ASSERT_EQ(Path(transport->Requests().size() - 1), "GetPlayerID");
  Answer(R"({"PlayerID":"7","AccountType":"None"})");
  ASSERT_EQ(Path(transport->Requests().size() - 1), "BindThirdPartyAccount");
  const std::string body = transport->LastRequest().body;
  // The search text stops right after the token, so whatever follows in the body does not matter.
  // The token must equal what the shared signer issues for "FB" and "fb-user".
  EXPECT_NE(body.find(R"("UserID":"fb-user","AccountType":"FB","IdentityToken":")" +
                      signer->Issue("FB", "fb-user")),
            std::string::npos)
      << body;
  Answer(R"({"PlayerID":"7","UserID":"fb-user","BindResult":false})");
  // The title says that binding the account failed.
  EXPECT_TRUE(Shows("text LoginCanvas/SimpleTipView/title_: 帳號綁定失敗"));
  EXPECT_TRUE(Shows("button LoginCanvas/LoginPageView/localLoginBtn_"));
  // Closes the tip so that the login button beneath can be clicked again.
  Click("SimpleTipView/confirmBtn_");

  // Accepted, with another player's id: the page's bound state shows it, and the main scene will know.
  facebook->ScriptLogin({Engine::LoginOutcome::Success, "fb-user", ""});
  Click("LoginPageView/fbLoginButton_");
  rt.Step();
  Answer(R"({"PlayerID":"7","AccountType":"None"})");
  // BindResult true with id 99 replaces player 7: the page shows 99 and switches to its bound
  // state, with instant play in place of the login buttons.
  Answer(R"({"PlayerID":"99","UserID":"fb-user","BindResult":true})");
  EXPECT_TRUE(Shows("text LoginCanvas/LoginPageView/playerIDText_: PlayerID: 99"));
  EXPECT_FALSE(Shows("localLoginBtn_"));
  EXPECT_FALSE(Shows("fbLoginButton_"));
  EXPECT_TRUE(Shows("button LoginCanvas/LoginPageView/instantPlayBtn_"));
  EXPECT_TRUE(rt.FindAny("LoginChangeAccountRecorder")
                  ->GetComponent<GameNetwork::LoginChangeAccountRecorder>()
                  ->IsAccountBind());
  // The outside user id stays off the console.
  EXPECT_FALSE(rt.GetConsole().Contains("fb-user"));
}

}  // namespace
