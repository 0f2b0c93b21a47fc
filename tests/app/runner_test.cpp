/*
 * Runs the game through CatGame::Runner with temporary folders, mostly on a fake clock, and checks
 * what its parts do together: scenes, the local server, signing keys, saved state and refused
 * starts. The fixture prepares the folders and options; a test adjusts the options, builds a
 * Runner and, where it needs the game running, calls Start and then steps the runtime frame by
 * frame. With no server URL set, Start brings up a server on loopback, which the tests also reach
 * directly with their own HTTP client.
 */
#include "app/runner.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/screen_text.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/http/http_client.h"
#include "engine/services/identity_token.h"
#include "engine/services/store_purchase.h"
#include "engine/ui/event_system.h"
#include "engine/ui/visible_screen.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "game/composition_roots.h"
#include "game/procedures/main_game_loop.h"
#include "ui/network/network_connection_presenter.h"

namespace fs = std::filesystem;

namespace {

// GoogleTest makes a new fixture for each test, so folders, options and status text are not
// shared. A Runner is a local of the test body and is destroyed before the fixture, so its files
// are no longer in use when the folder is removed.
class RunnerTest : public testing::Test {
 protected:
  RunnerTest() {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder.
    folder =
        fs::temp_directory_path() / fs::path("catgame-runner-" + std::to_string(::getpid()) + "-" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended without its destructor may have left under the same name.
    fs::remove_all(folder);
    options.dataFolder = (folder / "data").string();
    options.assetFolder = (folder / "assets").string();
    // Only the parent is made here. The data folder stays missing, so tests can see whether the
    // runner creates it.
    fs::create_directories(folder);
    // The tests work on a copy because one of them moves tables out of the asset folder.
    fs::copy(CatGame::DefaultAssetFolder(), options.assetFolder, fs::copy_options::recursive);
  }

  // The message of the runtime_error that Start throws; empty when it starts.
  std::string StartError() {
    try {
      // Each call builds a new runner that is gone again on return, so a test can call this
      // repeatedly with changed options. An exception that is not a runtime_error passes through
      // and fails the test.
      CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
      runner.Start();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return {};
  }
  ~RunnerTest() override { fs::remove_all(folder); }

  // The visible screen is listed anew at each call, so this can be polled between steps.
  bool Shows(Engine::Runtime& rt, const std::string& text) {
    return CatGame::ScreenShows(CatGame::ScreenLines(Engine::UI::ListVisible(rt)), text);
  }

  // A new account on the runner's local server, reached by its own client with the session token.
  struct LocalAccount {
    // Held by pointer so that the account can exist before the port is known and can be returned
    // by value.
    std::unique_ptr<httplib::Client> client;
    std::string playerId;
    httplib::Headers headers;
  };
  // The account is created with this device id, and the binding test names the same one in its
  // request.
  static constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";
  static LocalAccount CreateLocalAccount(CatGame::Runner& runner) {
    const std::string base = runner.ServerBaseAddress();
    LocalAccount account;
    account.client = std::make_unique<httplib::Client>(
        "127.0.0.1", std::stoi(base.substr(std::string("http://127.0.0.1:").size())));
    auto created = account.client->Post("/CreateAccount",
                                        std::string(R"({"DeviceID":")") + kDevice + R"(","DeviceInfo":"t"})",
                                        "application/x-www-form-urlencoded");
    // ASSERT works only in functions that return void, so a missing answer is recorded here and
    // the account goes back with no id and no headers.
    EXPECT_TRUE(created && created->status == 200);
    if (!created) return account;
    // Cuts a string member out of the JSON text. The 4 counts the two quotes around the name, the
    // colon and the opening quote of the value: for PlayerID the value starts 12 characters after
    // the match. The member must be present, be written without spaces, and hold no escaped quote.
    auto member = [&](const std::string& name) {
      auto start = created->body.find("\"" + name + "\":\"") + name.size() + 4;
      return created->body.substr(start, created->body.find('"', start) - start);
    };
    account.playerId = member("PlayerID");
    account.headers = {{"Authorization", "Bearer " + member("SessionToken")}};
    return account;
  }

  fs::path folder;
  // Tests change these before they build their Runner.
  CatGame::RunnerOptions options;
  // Collects what the runner announces, such as the server address and the log path.
  std::ostringstream status;
};

}  // namespace

TEST(RunnerAddressTest, BaseAddressEndsWithOneSlash) {
  EXPECT_EQ(CatGame::WithTrailingSlash("http://127.0.0.1:8087"), "http://127.0.0.1:8087/");
  EXPECT_EQ(CatGame::WithTrailingSlash("https://game.test:8087/"), "https://game.test:8087/");
  // An empty address stays empty and does not turn into a lone slash.
  EXPECT_EQ(CatGame::WithTrailingSlash(""), "");
}

TEST_F(RunnerTest, NamedServerOpensTheLoginSceneWithTheFoldersSet) {
  // Given without the final slash; the base address below has it, so a request name can be
  // appended directly.
  options.serverUrl = "https://game.test:8087";
  CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
  runner.Start();
  Engine::Runtime& rt = runner.GetRuntime();
  EXPECT_TRUE(fs::is_directory(options.dataFolder));
  EXPECT_EQ(rt.GetDevice().PersistentDataPath(), options.dataFolder);
  EXPECT_EQ(rt.GetDevice().AssetPath(), options.assetFolder);
  EXPECT_EQ(runner.ServerBaseAddress(), "https://game.test:8087/");
  EXPECT_FALSE(runner.LocalServer().Running());
  EXPECT_NE(status.str().find("catgame: game server https://game.test:8087/"), std::string::npos);

  // The scene is checked only after one frame has run.
  rt.Step();
  EXPECT_EQ(rt.GetSceneManager().GetActiveScene().Name(), "Login");
  runner.Stop();
  EXPECT_TRUE(rt.HasQuit());
  // A second Stop must do no harm.
  runner.Stop();
}

TEST_F(RunnerTest, LoginRootHandsOverToTheMainRootWhichSetsUpItsLoop) {
  CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
  auto log = std::make_shared<Logging::MemoryLogger>();
  // Added before Start so that lines logged during the start are judged too.
  runner.AddLogSink(log);
  runner.Start();
  Engine::Runtime& rt = runner.GetRuntime();
  rt.Step();
  ASSERT_NE(rt.Find("LoginCompositionRoot"), nullptr);
  EXPECT_NE(rt.Find("LoginCompositionRoot")
                ->GetComponent<GameFramework::LoginCompositionRoot>()
                ->GetLoginProcedure(),
            nullptr);
  EXPECT_TRUE(Shows(rt, "server " + runner.ServerBaseAddress()));

  // A new device: the account is made, then quick play asks before it enters.
  for (int i = 0; i < 30 && !Shows(rt, "PlayerID: "); ++i) rt.Step();
  // The touch blocker covers the page until the last request of the start has its answer.
  for (int i = 0; i < 60 && rt.Find("protocolBlockView_") != nullptr; ++i) rt.Step();
  auto& events = rt.Extension<Engine::UI::EventSystem>();
  EXPECT_EQ(events.Click("LoginPageView/localLoginBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(events.Click("LocalLoginConfirmView/yesBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_TRUE(rt.GetConsole().Contains("Released"));
  // The preloaded scene activates on a later frame.
  for (int i = 0; i < 5 && rt.GetSceneManager().GetActiveScene().Name() != "Main"; ++i) rt.Step();
  EXPECT_EQ(rt.GetSceneManager().GetActiveScene().Name(), "Main");
  EXPECT_TRUE(Shows(rt, "canvas GameLogicControllerCanvas"));
  EXPECT_FALSE(Shows(rt, "EnterButton"));
  Engine::GameObject* mainRoot = rt.Find("MainCompositionRoot");
  ASSERT_NE(mainRoot, nullptr);
  auto loop = mainRoot->GetComponent<GameFramework::MainCompositionRoot>()->GetMainGameLoop();
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->IsSetUp());
  // Gives the main scene some frames to run, so that a warning from its loop would also be in the
  // log checked next.
  for (int i = 0; i < 10; ++i) rt.Step();
  for (const auto& line : log->Lines()) EXPECT_LT(line.level, Logging::LogLevelEnum::Warn) << line.text;
}

TEST_F(RunnerTest, LocalServerRunsOnLoopbackWithItsDatabaseInTheDataFolder) {
  // Declared outside the block because the address is needed again after the runner is gone.
  std::string base;
  {
    CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
    runner.Start();
    ASSERT_TRUE(runner.LocalServer().Running());
    base = runner.ServerBaseAddress();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    ASSERT_EQ(base.rfind("http://127.0.0.1:", 0), 0u) << base;
    EXPECT_TRUE(fs::exists(CatGame::EmbeddedServer::DatabasePath(options.dataFolder)));

    int port = std::stoi(base.substr(std::string("http://127.0.0.1:").size()));
    httplib::Client client("127.0.0.1", port);
    auto answer = client.Post("/GetPlayerID", R"({"DeviceID":"0123456789abcdef0123456789abcdef"})",
                              "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << answer->body;

    // The game's HTTP client: a request sent in one frame is answered in the next, however long it takes.
    auto transport =
        GameFramework::KernelInitializer::GetInstance().GetKernel()->Get<Engine::IHttpTransport>();
    Engine::HttpResult result;
    bool answered = false;
    // The callback writes to locals by reference, which is fine because they are still alive
    // during the Step that delivers the answer.
    transport->Post({base + "GetPlayerID", R"({"DeviceID":"0123456789abcdef0123456789abcdef"})", {}},
                    [&](const Engine::HttpResult& r) {
                      result = r;
                      answered = true;
                    });
    runner.GetRuntime().Step();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(result.succeeded) << result.errorMessage;
    // No account was created in this test, so the request succeeds and reports the player id -1
    // for the unknown device.
    EXPECT_NE(result.body.find("\"PlayerID\":\"-1\""), std::string::npos) << result.body;
  }
  // Stopped with the runner: the port no longer answers.
  int port = std::stoi(base.substr(std::string("http://127.0.0.1:").size()));
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(1);
  // The result converts to false when no response arrived at all; an error status would still
  // count as an answer.
  EXPECT_FALSE(client.Post("/GetPlayerID", "{}", "application/x-www-form-urlencoded"));
}

TEST_F(RunnerTest, TheLocalServerConfirmsTheReceiptsOfThisDataFoldersStoreOnly) {
  CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
  runner.Start();
  ASSERT_TRUE(runner.StoreSigner());
  // Another store: another key.
  auto other = std::make_shared<Engine::IdentityTokenSigner>(Engine::GenerateIdentityKey());

  LocalAccount account = CreateLocalAccount(runner);
  // Buys the same item for the same account with a store that signs its receipt with the given
  // key. The store works in steps: the first Update follows Initialize, the second follows
  // Purchase, and the receipt is read only after that. A status other than 200 comes back as text,
  // which keeps a refusal ("403") apart from "no answer".
  auto buy = [&](const std::shared_ptr<const Engine::IdentityTokenSigner>& key) {
    Engine::FakeStorePurchaseService store(key);
    store.Initialize({"com.catgame.diamond60"}, nullptr);
    store.Update();
    std::string receipt;
    store.Purchase(
        "com.catgame.diamond60", [&](const std::string& r) { receipt = r; }, nullptr);
    store.Update();
    // The receipt is pasted between quotes without escaping, so it must not contain a quote or a
    // backslash itself.
    std::string body =
        R"({"PlayerID":")" + account.playerId + R"(","GoodsID":2001,"Payload":")" + receipt + R"("})";
    auto answer = account.client->Post("/PurchaseStoreItem", account.headers, body,
                                       "application/x-www-form-urlencoded");
    if (!answer) return std::string("no answer");
    return answer->status == 200 ? answer->body : std::to_string(answer->status);
  };
  EXPECT_NE(buy(runner.StoreSigner()).find(R"("Result":true)"), std::string::npos);
  EXPECT_EQ(buy(other), "403");
}

TEST_F(RunnerTest, TheLocalServerBindsTheIdentitiesOfThisRunsLoginsOnly) {
  CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
  runner.Start();
  ASSERT_TRUE(runner.ServiceSigner());
  // This runner is never started; its signer is there as soon as it is constructed.
  CatGame::Runner other(CatGame::RunnerOptions{}, status);  // another run: another key

  LocalAccount account = CreateLocalAccount(runner);
  auto bind = [&](const std::shared_ptr<const Engine::IdentityTokenSigner>& key) {
    std::string body = std::string(R"({"DeviceID":")") + kDevice + R"(","PlayerID":")" + account.playerId +
                       R"(","UserID":"cat-lover","AccountType":"FB","IdentityToken":")" +
                       key->Issue("FB", "cat-lover") + R"("})";
    auto answer = account.client->Post("/BindThirdPartyAccount", account.headers, body,
                                       "application/x-www-form-urlencoded");
    return answer && answer->status == 200 ? answer->body : std::string("no answer");
  };
  // The foreign key goes first, while the account is still unbound, so the refusal can come only
  // from the key: the next line sends the same identity and succeeds. Unlike a rejected receipt, a
  // rejected identity is answered with status 200 and a false result.
  EXPECT_NE(bind(other.ServiceSigner()).find(R"("BindResult":false)"), std::string::npos);
  EXPECT_NE(bind(runner.ServiceSigner()).find(R"("BindResult":true)"), std::string::npos);
}

TEST_F(RunnerTest, ConnectionPanelIsDrawnSetUpAndShowsItsMessage) {
  options.serverUrl = "https://game.test:8087/";
  CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
  runner.Start();
  Engine::Runtime& rt = runner.GetRuntime();
  // Set up: every part hidden, and drawn on the login canvas (before the first request fails).
  EXPECT_FALSE(Shows(rt, "networkMessagePanel_"));
  rt.Step();
  auto presenter =
      GameFramework::KernelInitializer::GetInstance().GetKernel()->Get<GameUI::NetworkConnectionPresenter>();
  // The error is raised directly on the presenter, so the test does not depend on when a real
  // request fails.
  presenter->ShowConnectionError();
  EXPECT_TRUE(Shows(rt, "button LoginCanvas/NetworkPanelView/networkMessagePanel_/confirmBtn_"));
  // The text searched for ends right after the colon and space, which leaves the wording of the
  // message open.
  EXPECT_TRUE(Shows(rt, "text LoginCanvas/NetworkPanelView/networkMessagePanel_/descriptionTxt_: "));
  // The click path starts below the canvas, while the screen lines above include the canvas name.
  EXPECT_EQ(
      rt.Extension<Engine::UI::EventSystem>().Click("NetworkPanelView/networkMessagePanel_/confirmBtn_"),
      Engine::UI::ClickResult::Clicked);
  EXPECT_FALSE(Shows(rt, "networkMessagePanel_"));
}

TEST_F(RunnerTest, PlayerStateOfTheLocalServerSurvivesTheNextRunOnTheSameDataFolder) {
  // The closing brace is left off on purpose: one request adds a further member before it, the
  // other just closes it.
  const std::string device = R"({"DeviceID":"0123456789abcdef0123456789abcdef")";
  auto post = [](CatGame::Runner& runner, const std::string& path, const std::string& body) {
    const std::string base = runner.ServerBaseAddress();
    httplib::Client client("127.0.0.1", std::stoi(base.substr(std::string("http://127.0.0.1:").size())));
    auto answer = client.Post(("/" + path).c_str(), body, "application/x-www-form-urlencoded");
    return answer ? answer->body : std::string("no answer");
  };
  std::string created;
  {
    // The block ends this runner, and its server with it, before the second one opens the same
    // data folder.
    CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
    runner.Start();
    created = post(runner, "CreateAccount", device + R"(,"DeviceInfo":"test"})");
    ASSERT_NE(created.find("\"PlayerID\""), std::string::npos) << created;
  }
  CatGame::Runner again(options, status, std::make_shared<Engine::FakeClock>());
  again.Start();
  std::string found = post(again, "GetPlayerID", device + "}");
  EXPECT_EQ(found.find("\"PlayerID\":\"-1\""), std::string::npos) << found;
  // Keeps the whole member, name included, up to the next comma, or up to the closing brace if it
  // comes last. From {"PlayerID":"7","X":"y"} this leaves "PlayerID":"7", and its closing quote
  // prevents a match with an id such as 70.
  std::string id = created.substr(created.find("\"PlayerID\""));
  id = id.substr(0, id.find(',') == std::string::npos ? id.find('}') : id.find(','));
  EXPECT_NE(found.find(id), std::string::npos) << id << " in " << found;
}

// The local server reads its rules from the named folder: a copy that starts cats at level 2 makes a new
// player's cat level 2; a folder without rules stops the start.
TEST_F(RunnerTest, TheLocalServerRunsOnTheNamedServerDataFolder) {
  const fs::path rulesFolder = folder / "server-data";
  fs::copy(std::string(CATGAME_SOURCE_DIR) + "/server/data", rulesFolder, fs::copy_options::recursive);
  std::string rules;
  {
    // The block closes the file before it is written again below.
    std::ifstream in(rulesFolder / "Rules.json");
    rules.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Drops the last closing brace and adds one member, so {"A": 1} becomes {"A": 1,
  // "StartPetLevel": 2}. The stream is a temporary that closes at the end of the statement, so the
  // file is complete before the server reads it.
  std::ofstream(rulesFolder / "Rules.json", std::ios::trunc)
      << rules.substr(0, rules.rfind('}')) + ", \"StartPetLevel\": 2}";
  options.serverDataFolder = rulesFolder.string();
  {
    CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
    runner.Start();
    LocalAccount account = CreateLocalAccount(runner);
    auto pets = account.client->Post("/GetPlayerPetList", account.headers,
                                     R"({"PlayerID":")" + account.playerId + R"("})",
                                     "application/x-www-form-urlencoded");
    ASSERT_TRUE(pets);
    EXPECT_NE(pets->body.find(R"("Level":2)"), std::string::npos) << pets->body;
  }
  options.serverDataFolder = (folder / "none").string();
  // The message must name the missing folder. The second StartError runs only if the check fails,
  // because the streamed text is evaluated only then.
  EXPECT_NE(StartError().find(options.serverDataFolder), std::string::npos) << StartError();
}

// The seed reaches the engine's one generator: its draws are those of a generator with that seed.
TEST_F(RunnerTest, TheSeedSeedsTheEnginesRandomGenerator) {
  options.seed = 42;
  // Start is not called: the seed must already be in force once the runner is constructed.
  CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
  Engine::Random expected(42);
  // Both generators draw once per round to stay in step, and the wide range makes five chance
  // matches very unlikely.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(runner.GetRuntime().GetRandom().Range(0, 1 << 30), expected.Range(0, 1 << 30));
}

TEST_F(RunnerTest, AnAssetFolderWithoutTheShippedTablesStopsTheStartNamingThePath) {
  options.serverUrl = "https://game.test:8087/";
  // A table the definition loader reads, and tables that features read when the container makes them.
  for (const char* name : {"/ServerData/StoreInfo.txt", "/PinBallGame/Cup/CupArrangement6.csv",
                           "/PinBallGame/LuckyGame/LuckyBagRandomSetting.csv"}) {
    const std::string table = options.assetFolder + name;
    const std::string aside = (folder / "aside").string();
    // Moved aside and put back in each round, so exactly one table is missing at a time and the
    // message has to name that one.
    fs::rename(table, aside);
    EXPECT_EQ(StartError(), "the asset folder " + options.assetFolder + " lacks the shipped table " + table);
    fs::rename(aside, table);
  }
  options.assetFolder = (folder / "none").string();
  EXPECT_EQ(StartError(), "the asset folder " + options.assetFolder + " does not exist");
  EXPECT_FALSE(fs::exists(options.dataFolder));  // refused before anything is made
}

TEST_F(RunnerTest, TheAnnouncedGameLogExistsFromTheStart) {
  options.serverUrl = "https://game.test:8087/";
  options.logFile = true;
  CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
  runner.Start();
  const std::string path = options.dataFolder + "/AccountData/GameLog.txt";
  // The newline in the searched text makes sure that the announced path ends there. No frame has
  // run yet, so the file must come from the start itself.
  EXPECT_NE(status.str().find("catgame: game log " + path + "\n"), std::string::npos) << status.str();
  EXPECT_TRUE(fs::is_regular_file(path));
}

// A folder where the log goes is moved aside like any record file's, named, and the log made in its place.
TEST_F(RunnerTest, AFolderInTheGameLogsPlaceIsMovedAsideAndTheLogMade) {
  options.serverUrl = "https://game.test:8087/";
  options.logFile = true;
  const std::string path = options.dataFolder + "/AccountData/GameLog.txt";
  // Makes a directory at the log's own path and puts a child in it, so the last check can show
  // that the contents moved along with the folder.
  fs::create_directories(path + "/in-the-way");
  CatGame::Runner runner(options, status, std::make_shared<Engine::FakeClock>());
  runner.Start();
  EXPECT_NE(status.str().find("'" + path + "' is not a file; moved aside to '" + path + ".bad'"),
            std::string::npos)
      << status.str();
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_TRUE(fs::is_directory(path + ".bad/in-the-way"));
}
