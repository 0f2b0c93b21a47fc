// The main scene's loading against the local server, in process: the requests in order, the download
// confirmation and its bar, the cache across starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/runner.h"
#include "app/screen_text.h"
#include "engine/container/kernel.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/services/store_purchase.h"
#include "engine/ui/event_system.h"
#include "engine/ui/visible_screen.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "framework/statemachine/state_machine.h"
#include "network/account/account_info.h"
#include "network/loading/persistent_data_request_commands_handler.h"
#include "network/login/player_login_checker.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_model.h"
#include "support/main_scene_runner.h"
#include "ui/backkey/escape_state_machine.h"

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// The seven cached replies and the client-version report, in download order.
const Strings kDownloadPaths = {
    "GetStoreInfo",         "GetItemDescription",  "GetLoginAwardTable",        "GetSceneObjectDefineTable",
    "GetStoreGiftPackInfo", "GetAnnouncementInfo", "UpdatePlayerClientVersion", "GetSeasonPassDefine"};
// Steps 3 to 22 of the player-data sequence for a new player (no pending purchase, announcements fresh).
const Strings kPlayerDataPaths = {"GetPetRoomInfo",
                                  "GetServerInfo",
                                  "GetPlayerPetList",
                                  "GetPlayerLoginAwardState",
                                  "GetPlayerRoomAreaInfo",
                                  "GetPlayerOwnedFacilityInfo",
                                  "GetPlayerAreaSlotInfo",
                                  "GetPlayerOwnedBGObjectInfo",
                                  "GetPlayerQuestProgress",
                                  "GetAccountInfo",
                                  "GetMilestoneState",
                                  "GetPlayerItemCount",
                                  "Player/GetPetInteractiveCountRecord",
                                  "GetPetSlotStatus",
                                  "Player/GetSeasonPassInfo",
                                  "Player/GetPinBallGameRecord",
                                  "Player/GetQuestIntimacy",
                                  "GetAdSetting",
                                  "GetPetSlotStatus",
                                  "GetServerTime"};

Strings Join(std::initializer_list<Strings> parts) {
  Strings all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class LoadingSequenceTest : public testing::Test {
 protected:
  LoadingSequenceTest() {
    folder = fs::temp_directory_path() / ("catgame-loading-" + std::to_string(::getpid()) + "-" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    options.dataFolder = (folder / "data").string();
    options.assetFolder = CatGame::DefaultAssetFolder();
    // A new player whose first cat is past the first tutorial, which would close the room's interface.
    options.serverDataFolder = TestSupport::StartCatsServerData(folder / "server-data");
  }
  ~LoadingSequenceTest() override { fs::remove_all(folder); }

  // One start of the game: login, then the main scene until it is entered or waits for the player.
  struct Start {
    explicit Start(const CatGame::RunnerOptions& options)
        : runner(options, status, std::make_shared<Engine::FakeClock>()) {
      runner.AddLogSink(log);
      runner.Start();
      // Quick play once the account is known; a new device's account is confirmed first.
      // The touch blocker covers the page while a request is open.
      StepUntil([&] { return Shows("PlayerID: ") && Rt().Find("protocolBlockView_") == nullptr; }, 60);
      auto& events = Rt().Extension<Engine::UI::EventSystem>();
      EXPECT_EQ(events.Click("LoginPageView/localLoginBtn_"), Engine::UI::ClickResult::Clicked);
      if (Shows("LocalLoginConfirmView/yesBtn_")) {
        EXPECT_EQ(events.Click("LocalLoginConfirmView/yesBtn_"), Engine::UI::ClickResult::Clicked);
      }
      // The log keeps the frame that switches to the main scene and what follows.
      for (int i = 0; i < 20 && Rt().GetSceneManager().GetActiveScene().Name() != "Main"; ++i) {
        log->Clear();
        Rt().Step();
      }
      StepUntil([&] { return Entered() || Shows("DownloadConfirmView/downloadButton_"); });
    }
    ~Start() { runner.Stop(); }
    Engine::Runtime& Rt() { return runner.GetRuntime(); }
    template <class F>
    void StepUntil(F done, int frames = 120) {
      for (int i = 0; i < frames && !done(); ++i) Rt().Step();
    }
    bool Shows(const std::string& text) {
      return CatGame::ScreenShows(CatGame::ScreenLines(Engine::UI::ListVisible(Rt())), text);
    }
    template <class T>
    std::shared_ptr<T> Get() {
      return GameFramework::KernelInitializer::GetInstance().GetKernel()->Get<T>();
    }
    // The state the room machine is in, by class name.
    std::string RoomState() {
      using GameFramework::StateMachineSystem::StateMachine;
      Engine::DI::Request request;
      request.service = &typeid(StateMachine);
      request.tag = &typeid(GameLogic::PetRoomSystem::PetRoomStateMachine);
      auto machine =
          GameFramework::KernelInitializer::GetInstance().GetKernel()->Resolve<StateMachine>(request);
      return GameFramework::StateMachineSystem::TypeNameOf(*machine->GetCurrentState());
    }
    bool Entered() { return Get<GameNetwork::PlayerLoginChecker>()->IsPlayerEnterScene(); }
    // Presses the download button, then runs the download and the rest, noting the bar's amount texts.
    std::set<std::string> Download() {
      std::set<std::string> amounts;
      EXPECT_EQ(Rt().Extension<Engine::UI::EventSystem>().Click("DownloadConfirmView/downloadButton_"),
                Engine::UI::ClickResult::Clicked);
      StepUntil([&] {
        for (int k = 0; k <= 8; ++k) {
          std::string text = "(" + std::to_string(k) + "/8)";
          if (Shows(text)) amounts.insert(text);
        }
        return Entered();
      });
      return amounts;
    }
    // The paths the main scene sent, in order.
    Strings SentPaths() const {
      Strings paths;
      const std::string marker = "[Status]:Send [URL]:" + runner.ServerBaseAddress();
      for (const auto& line : log->Lines()) {
        auto at = line.text.find(marker);
        if (at == std::string::npos) continue;
        auto start = at + marker.size();
        paths.push_back(line.text.substr(start, line.text.find(' ', start) - start));
      }
      return paths;
    }
    std::ostringstream status;
    std::shared_ptr<Logging::MemoryLogger> log = std::make_shared<Logging::MemoryLogger>();
    CatGame::Runner runner;
  };

  std::string ReadFile(const std::string& relative) const {
    std::ifstream in(options.dataFolder + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The digits of the client data version record (its byte-order mark and line end left out).
  std::string ClientDataVersion() const {
    std::string digits;
    for (char c : ReadFile("/AccountData/ServerLastUpdateVersion.txt"))
      if (c >= '0' && c <= '9') digits += c;
    return digits;
  }

  fs::path folder;
  CatGame::RunnerOptions options;
};

TEST_F(LoadingSequenceTest, FirstStartAsksThenDownloadsWithTheBarAndLoadsThePlayerInOrder) {
  Start game(options);
  ASSERT_TRUE(game.Shows("DownloadConfirmView/downloadCapacityText_: (1.0MB)"));
  EXPECT_EQ(game.Get<GameNetwork::PersistentDataRequestCommandsHandler>()->GetNeedUpdateCommandAmount_(), 7);
  EXPECT_EQ(game.SentPaths(), Strings{"GetPlayerID"});
  EXPECT_EQ(ClientDataVersion(), "0");

  auto amounts = game.Download();
  EXPECT_EQ(amounts,
            (std::set<std::string>{"(0/8)", "(1/8)", "(2/8)", "(3/8)", "(4/8)", "(5/8)", "(6/8)", "(7/8)"}));
  EXPECT_TRUE(game.Entered());
  EXPECT_EQ(game.SentPaths(), Join({{"GetPlayerID"}, kDownloadPaths, kPlayerDataPaths}));
  EXPECT_EQ(ClientDataVersion(), "6");
  // "Init" was taken: with no stars to fly the room stays in its enter state.
  EXPECT_EQ(game.RoomState(), "EnterPetRoomState");
  // The page and the bar are gone once the player is in.
  EXPECT_FALSE(game.Shows("(7/8)"));
  EXPECT_FALSE(game.Shows("DownloadConfirmView"));
}

// The back key waits in its start state through the loading: a press at the download question opens no
// quit dialog.
TEST_F(LoadingSequenceTest, ABackPressDuringTheLoadingDoesNothing) {
  Start game(options);
  ASSERT_TRUE(game.Shows("DownloadConfirmView/downloadButton_"));
  Engine::DI::Request request;
  request.service = &typeid(GameUI::EscapeStateMachine);
  request.tag = &typeid(GameUI::EscapeStateMachineTag);
  auto machine =
      GameFramework::KernelInitializer::GetInstance().GetKernel()->Resolve<GameUI::EscapeStateMachine>(
          request);
  EXPECT_EQ(machine->GetCurrentState()->ClassName(), "NoneEscapeState");
  game.Rt().GetInput().PressKey(Engine::KeyCode::Escape);
  game.Rt().Step();
  game.Rt().GetInput().ReleaseKey(Engine::KeyCode::Escape);
  game.Rt().Step();
  EXPECT_EQ(machine->GetCurrentState()->ClassName(), "NoneEscapeState");
  EXPECT_FALSE(game.Shows("ExitGameView"));
  EXPECT_TRUE(game.Shows("DownloadConfirmView/downloadButton_"));
}

TEST_F(LoadingSequenceTest, SecondStartWithAFreshCacheReadsItAtOnce) {
  { Start(options).Download(); }
  Start game(options);
  EXPECT_TRUE(game.Entered());
  EXPECT_EQ(game.SentPaths(), Join({{"GetPlayerID"}, kPlayerDataPaths}));
  // "Init" was taken: with no stars to fly the room stays in its enter state.
  EXPECT_EQ(game.RoomState(), "EnterPetRoomState");
}

TEST_F(LoadingSequenceTest, TheRoomsLevelBarShowsTheServersRoomLevelAndExperience) {
  Start game(options);
  game.Download();
  ASSERT_TRUE(game.Entered());
  // A new player's room: level 1, no experience of the first row's 3.
  EXPECT_TRUE(game.Shows("PetRoomLevelUiView/petRoomLevelText_: 1"));
  EXPECT_TRUE(game.Shows("PetRoomLevelUiView/expStarNumber_: 0/3"));
  EXPECT_EQ(game.Get<GameLogic::PetRoomSystem::IPetRoomModel>()->GetPetRoomLevel(), 1);
}

TEST_F(LoadingSequenceTest, OneBrokenCacheFileAsksAgainAndFetchesOnlyThatOne) {
  { Start(options).Download(); }
  std::ofstream(options.dataFolder + "/AccountData/ServerData/SceneObjectDefineTable.txt") << "not json\n";
  Start game(options);
  ASSERT_TRUE(game.Shows("DownloadConfirmView/downloadCapacityText_: (1.0MB)"));
  EXPECT_EQ(game.Get<GameNetwork::PersistentDataRequestCommandsHandler>()->GetNeedUpdateCommandAmount_(), 1);
  game.Download();
  EXPECT_TRUE(game.Entered());
  // All eight steps ran: six read their files, one fetched, the client version was reported.
  EXPECT_EQ(game.SentPaths(), Join({{"GetPlayerID", "GetSceneObjectDefineTable", "UpdatePlayerClientVersion"},
                                    kPlayerDataPaths}));
}

// A money purchase paid at the store whose server answer was lost (the game closed): its pending entry is
// granted at the next start, first of the player's data; the same entry once more grants nothing again.
TEST_F(LoadingSequenceTest, APendingPurchaseIsGrantedOnceAtTheNextStart) {
  const std::string historyFile = options.dataFolder + "/AccountData/PurchasedCreditItemHistory.txt";
  auto history = [&] {
    std::ifstream in(historyFile);
    std::string line;
    std::getline(in, line);
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line = line.substr(3);
    return line;
  };
  int start = 0;
  std::string receipt;
  {
    Start game(options);
    game.Download();
    ASSERT_TRUE(game.Entered());
    EXPECT_EQ(history(), R"({"Items":[]})");
    start = game.Get<GameNetwork::AccountInfo>()->CurrentDiamonds;
    receipt = Engine::StoreReceiptSigner(game.runner.StoreSigner()).Issue({"com.catgame.diamond60", "lost"});
  }
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::ofstream(historyFile) << R"({"Items":[{"purchaseType":0,"goodsId":"2001","receipt":")" << receipt
                               << "\"}]}\n";
    Start game(options);
    ASSERT_TRUE(game.Entered());
    EXPECT_EQ(game.SentPaths(), Join({{"GetPlayerID", "PurchaseStoreItem"}, kPlayerDataPaths}));
    EXPECT_EQ(history(), R"({"Items":[]})");
    EXPECT_EQ(game.Get<GameNetwork::AccountInfo>()->CurrentDiamonds, start + 60);
  }
}

}  // namespace
