// The apparel room entered in the running room against the embedded server: while the tutorial teaches it
// opens without a request (otherwise the cat's bag, then the cat list); confirming without a change sends the
// worn set as stored; a stage cat turned before leaving faces the front again at the next entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/customize/pet_customize.h"
#include "apparel/panel/apparel_panel.h"
#include "apparel/room/apparel_room.h"
#include "apparel/views/apparel_room_pets.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_players.h"
#include "framework/logging/loggers.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petslots/select_pet_content.h"
#include "server/sqlite_database.h"
#include "support/achievement_window_rig.h"
#include "support/fakes.h"
#include "support/main_scene_runner.h"
#include "support/sent_requests.h"
#include "tutorial/tutorial_services.h"

namespace {

namespace fs = std::filesystem;
namespace Apparel = GameLogic::ApparelSystem;
using Json = nlohmann::json;
using TestSupport::AchievementWindowRig;

// A tutorial that is teaching now.
class TeachingTutorial : public TestSupport::NullBuilt<GameLogic::TutorialSystem::TutorialProgressRecorder> {
 public:
  // Both questions are answered, and consistently, so the facade sees a teaching tutorial
  // whichever of the two it asks.
  bool IsTeaching() const override { return true; }
  bool IsNotTeaching() const override { return false; }
};

// SetUp only prepares folders and options. The game starts when a test calls StartGame, which
// leaves room to stop it, change its database and start it again on the same data.
struct ApparelRoomEntryTest : ::testing::Test {
  void SetUp() override {
    folder = TestSupport::TestFolder("catgame-apparel-entry");
    // Clears what an aborted earlier run may have left, since the folder name is fixed.
    fs::remove_all(folder);
    TestSupport::SceneStart start;
    start.petLevel = 2;
    start.petIntimacy = 1000;
    start.startPetApparels = {10001};
    options.dataFolder = (folder / "data").string();
    options.assetFolder = CatGame::DefaultAssetFolder();
    options.serverDataFolder = TestSupport::StartCatsServerData(folder / "server-data", start);
  }
  void TearDown() override {
    // The rig goes first, so the game is gone before the folder holding its data is deleted.
    rig.reset();
    fs::remove_all(folder);
  }
  void StartGame() {
    rig = std::make_unique<AchievementWindowRig>(options, log);
    // Requests are read back from this log, so those of the start are dropped and Sent sees just
    // what the test causes.
    log->Clear();
  }
  // Cat 0 selected, then the activity menu's apparel button.
  void EnterByTheMenu() {
    ASSERT_EQ(rig->Click("PetSlotButton0/uiButtonView_"), Engine::UI::ClickResult::Clicked);
    // An ASSERT returns from this helper alone, not from the test that called it.
    rig->Frames(60);
    ASSERT_EQ(rig->Click("ActivityMenuView/enterApparelRoomButton_"), Engine::UI::ClickResult::Clicked);
    ASSERT_TRUE(rig->FramesUntil([&] { return rig->Shown("ApparelUIView"); }));
    rig->Frames(10);
  }
  std::vector<TestSupport::SentRequest> Sent() { return TestSupport::SentRequests(*log); }
  std::vector<std::string> SentPaths() { return TestSupport::SentPaths(*log); }
  std::string WornOnServer() {
    // Opens its own connection to the database file. A missing row for cat 0 gives an empty
    // string, which differs from a stored set of six -1.
    LocalServer::SqliteDatabase db(options.dataFolder + "/LocalServer/catgame-server.db");
    auto query = db.Prepare("SELECT worn FROM pets WHERE pet_id = 0");
    return query.Step() ? query.Text(0) : "";
  }

  fs::path folder;
  CatGame::RunnerOptions options;
  std::shared_ptr<Logging::MemoryLogger> log = std::make_shared<Logging::MemoryLogger>();
  std::unique_ptr<AchievementWindowRig> rig;
};

TEST_F(ApparelRoomEntryTest, WhileTheTutorialTeachesTheRoomOpensWithoutARequest) {
  StartGame();
  ASSERT_EQ(rig->Click("PetSlotButton0/uiButtonView_"), Engine::UI::ClickResult::Clicked);
  rig->Frames(60);
  // Selecting the cat happens before this point, so a request it might send is not counted against
  // the entry.
  log->Clear();
  // A second facade made from the running game's own parts, with just the tutorial exchanged.
  // EnterRoom therefore opens the same panel that Shown looks at.
  Apparel::ApparelRoomFacade teaching(
      rig->Get<Apparel::ApparelPanelHandler>(), rig->Get<Apparel::ApparelUIFacade>(),
      rig->Get<GameFramework::Audio::GameBGMPlayer>(),
      rig->Get<GameLogic::PetRoomSystem::TouchScreenSwitcher>(), rig->Get<Apparel::ApparelRoomPetPresenter>(),
      rig->Get<GameLogic::PetSlotSystem::ISelectPetContent>(),
      rig->Get<GameLogic::PetRoomSystem::GetPlayerPetListQueueCommand>(),
      std::make_shared<TeachingTutorial>(), rig->Get<Apparel::UpdatePetApparelBagQueueCommand>());
  teaching.EnterRoom();
  rig->Frames(30);
  EXPECT_TRUE(rig->Shown("ApparelUIView"));
  EXPECT_EQ(SentPaths(), std::vector<std::string>{});
  // Not teaching: the cat's bag, then the cat list.
  ASSERT_EQ(rig->Click("ApparelUIView/nudeAllButton_"), Engine::UI::ClickResult::Clicked);
  rig->Frames(30);
  // Leaving the room comes before this line, so its requests stay out of the comparison below.
  log->Clear();
  EnterByTheMenu();
  // The whole list is compared, which fixes the order and rules out a third request, also from the
  // slot button that EnterByTheMenu clicks first.
  EXPECT_EQ(SentPaths(), (std::vector<std::string>{"GetSpecificPlayerPetApparels", "GetPlayerPetList"}));
}

TEST_F(ApparelRoomEntryTest, ConfirmingWithoutAChangeSendsTheStoredWornSet) {
  StartGame();
  // The first run leaves a database with a row for cat 0. The game is stopped before that row is
  // changed and then reads it at the second start.
  rig.reset();
  {
    // The inner block closes this connection before the game opens the file again.
    LocalServer::SqliteDatabase db(options.dataFolder + "/LocalServer/catgame-server.db");
    // Six ids parted by commas, one per slot, with -1 for an empty slot: here 10001 in the first
    // slot and nothing in the other five.
    db.Prepare("UPDATE pets SET worn = '10001,-1,-1,-1,-1,-1' WHERE pet_id = 0").Run();
  }
  StartGame();
  EnterByTheMenu();
  log->Clear();
  ASSERT_EQ(rig->Click("ApparelUIView/backButton_"), Engine::UI::ClickResult::Clicked);
  rig->Frames(30);
  const auto sent = Sent();
  // This has to be an ASSERT, because sent[0] is read next and an empty list has no first element.
  // The message lists the paths that were sent.
  ASSERT_EQ(sent.size(), 1u) << ::testing::PrintToString(SentPaths());
  EXPECT_EQ(sent[0].path, "SwitchPlayerPetApparels");
  EXPECT_EQ(sent[0].body["PetID"], 0);
  EXPECT_EQ(sent[0].body["Apparels"], Json::parse("[10001,-1,-1,-1,-1,-1]"));
  // The game is ended before the row is read, so the check sees what was stored for good.
  rig.reset();
  EXPECT_EQ(WornOnServer(), "10001,-1,-1,-1,-1,-1");
}

TEST_F(ApparelRoomEntryTest, AStageCatTurnedBeforeLeavingFacesTheFrontAtTheNextEntry) {
  StartGame();
  EnterByTheMenu();
  auto stage = rig->Get<Apparel::ApparelRoomPetPresenter>();
  Engine::Transform& model = stage->GetCurrentCustomize()->GetTransform();
  const Engine::Vector3 front = model.LocalEulerAngles();
  // Only y is turned; x and z keep their values, so the later check needs to look at one angle.
  model.SetLocalEulerAngles({front.x, front.y + 90.0f, front.z});
  ASSERT_EQ(rig->Click("ApparelUIView/nudeAllButton_"), Engine::UI::ClickResult::Clicked);
  rig->Frames(30);
  EnterByTheMenu();
  // The cat is fetched again from the presenter and not through model, so the test does not rely
  // on the same object staying on the stage.
  Engine::Transform& again = stage->GetCurrentCustomize()->GetTransform();
  // A turn that survived would show as a difference of 90, far outside the tolerance left for
  // float rounding.
  EXPECT_NEAR(again.LocalEulerAngles().y, front.y, 1e-3);
}

}  // namespace
