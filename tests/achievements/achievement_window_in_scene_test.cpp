// The achievement window and its claims in the running main scene against the embedded server on 127.0.0.1,
// with cat 0 started at level 3 so its level quest's first step is reached: the window on the Daily tab,
// the PetLevel tab's order and height, a claim per award code (what it shows, what the server holds, the
// quest's next step), the last step, a refused grant, two claims pressed at once, and closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "achievements/achievement_setter.h"
#include "achievements/claiming/achievement_claims.h"
#include "achievements/localdata/claimed_flag_records.h"
#include "achievements/progress/achievement_protocol_holders.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "shop/draw_goods_setting_table.h"
#include "support/achievement_window_rig.h"
#include "support/call_recorder.h"
#include "support/main_scene_runner.h"
#include "support/shop_fakes.h"
#include "ui/allocation/allocation_tip_presenter.h"

namespace AchievementWindowInSceneTest {

namespace fs = std::filesystem;
namespace A = GameLogic::AchievementSystem;
using TestSupport::AchievementWindowRig;
using Rows = std::vector<long long>;

// The full text of a shipped table line, used to find the line to replace. If the shipped table
// changes, these must change with it, or the ASSERT around the replacement fails.
constexpr const char* kMochiStep0 = "0,0,0,0,3,C,500,Mochi reaches level 3";
constexpr const char* kRoomStep0 = "0,0,0,3,C,1000,Reach room level 3";
const std::string kPetLevelQuests = "/Achievement/Quest4_def.csv";
const std::string kRoomQuests = "/Achievement/Quest6_def.csv";
// The tab's number is also the number in its button's name, UIButtonView2.
constexpr int kPetLevelTab = 2;

// Runs the real scene on a private copy of the assets. A test first edits the tables it needs,
// then calls Start, works through Rig(), and reads the database last through Server, which ends
// the game.
class AchievementWindowInScene : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = TestSupport::TestFolder("catgame-achievement-window");
    // Kept beside folder_, not inside it: Start empties folder_, which would wipe the table edits
    // made before it.
    assets_ = folder_.string() + "-assets";
    TestSupport::CopyShippedAssets(assets_);
  }
  void TearDown() override {
    // The game is stopped before the folders it runs on are deleted.
    rig_.reset();
    fs::remove_all(folder_);
    fs::remove_all(assets_);
  }
  // Cat 0's first level step with this award (the shipped one when empty).
  void MochiAward(const std::string& code, int count) {
    // Only the award code and count change. The first five columns and the description stay, so
    // the row is still reached at level 3 and found by the same text.
    ASSERT_TRUE(TestSupport::ReplaceTableLine(
        assets_ + kPetLevelQuests, kMochiStep0,
        "0,0,0,0,3," + code + "," + std::to_string(count) + ",Mochi reaches level 3"));
  }
  // Cat 0 at level 3, past the pin-ball tutorial: the start's board close claims the day's login reward, 500
  // coins over the start's 3000.
  void Start(std::vector<int> startApparels = {}) {
    // Clears the data of an earlier run, so a test can start several games, each from the same
    // state. The earlier game must be stopped by then, as a call to Server does.
    fs::remove_all(folder_);
    TestSupport::SceneStart start;
    start.petLevel = 3;
    start.petIntimacy = 0;
    start.startPetApparels = std::move(startApparels);
    options_.dataFolder = (folder_ / "data").string();
    options_.assetFolder = assets_;
    options_.serverDataFolder = TestSupport::StartCatsServerData(folder_ / "server-data", start);
    rig_ = std::make_unique<AchievementWindowRig>(options_);
  }
  AchievementWindowRig& Rig() { return *rig_; }
  // The game stopped first: the running server keeps its database to itself.
  Rows Server(const std::string& sql) {
    // Rig() can't be used after this until the next Start. Calling Server again is fine, since
    // resetting an empty pointer does nothing.
    rig_.reset();
    return AchievementWindowRig::ServerColumn(options_.dataFolder, sql);
  }
  // One value per matching record. An empty result means that no step was ever stored for the
  // quest, which is different from a stored progress of 0.
  Rows MochiQuestOnServer() {
    return Server("SELECT progress FROM quests WHERE quest_type = 4 AND quest_id = 0");
  }
  // The window open on the PetLevel tab.
  void OpenPetLevelTab() {
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_TRUE(Rig().OpenWindow());
    ASSERT_EQ(Rig().Tab(kPetLevelTab), Engine::UI::ClickResult::Clicked);
  }
  // place counts the rows as displayed from the top, not by slot.
  std::string Description(int place) {
    return Rig().Text(AchievementWindowRig::Row(place) + "/achievementDescription");
  }

  fs::path folder_;
  std::string assets_;
  CatGame::RunnerOptions options_;
  std::unique_ptr<AchievementWindowRig> rig_;
};

TEST_F(AchievementWindowInScene, OpensOnTheDailyTabAndThePetLevelTabOrdersItsRowsAndKeepsItsMinimumHeight) {
  Start();
  OpenPetLevelTab();
  // Reached first, then the room's 1/3; Tofu's row (a cat not owned) hidden last.
  EXPECT_EQ(Description(0), "Mochi reaches level 3");
  EXPECT_EQ(Rig().Text(AchievementWindowRig::Row(0) + "/achievementExp/progress"), "3/3");
  EXPECT_TRUE(Rig().Shown(AchievementWindowRig::Row(0) + "/achievementButton_/gainedButton_"));
  EXPECT_TRUE(Rig().Shown(AchievementWindowRig::Row(0) + "/achievementExp/finishedBlock"));
  EXPECT_EQ(Rig().Text(AchievementWindowRig::Row(0) + "/achievementGift_/amount"), "500");
  EXPECT_EQ(Description(1), "Reach room level 3");
  EXPECT_EQ(Rig().Text(AchievementWindowRig::Row(1) + "/achievementExp/progress"), "1/3");
  EXPECT_TRUE(Rig().Shown(AchievementWindowRig::Row(1) + "/achievementButton_/lockBlock_"));
  EXPECT_EQ(Description(2), "Tofu reaches level 3");
  EXPECT_FALSE(Rig().Shown(AchievementWindowRig::Row(2)));
  auto* content = Rig()
                      .Rt()
                      .FindAny("AchievementMenuView/scrollRect_/contentRoot_")
                      ->GetComponent<Engine::RectTransform>();
  // The two visible rows need far less than the minimum, and the hidden one adds nothing.
  EXPECT_EQ(content->SizeDelta().y, 830.0f);
  // The tab is marked because Mochi's row can be claimed.
  EXPECT_TRUE(
      Rig().Shown("AchievementMenuView/NavigationMenuView/buttons_/UIButtonView2/newAchievementHint_"));
  // Reopened, it lands on the Daily tab whichever was open.
  ASSERT_EQ(Rig().Click("AchievementMenuView/NavigationMenuView/closeButton_"),
            Engine::UI::ClickResult::Clicked);
  Rig().Frames(2);
  EXPECT_FALSE(Rig().Shown("AchievementMenuView"));
  ASSERT_TRUE(Rig().OpenWindow());
  // The window was closed on PetLevel, so this shows that opening resets the tab and doesn't
  // remember it.
  EXPECT_EQ(Rig().Get<A::AchievementContentsHandler>()->OpenTab(), A::AchievementBookmarkType::Daily);
  auto* daily = Rig()
                    .Rt()
                    .FindAny("AchievementMenuView/NavigationMenuView/buttons_/UIButtonView0")
                    ->GetComponent<Engine::UI::Image>();
  EXPECT_EQ(daily->GetSprite(), Engine::Sprite("SelectAchievementTab0"));
}

// One award code put on Mochi's first step, with what must follow from claiming it on both sides,
// server and screen.
struct CodeCase {
  const char* name;
  std::string code;
  int count;
  // Apparels owned before the claim. They decide whether the same code, A10001_0, gives the
  // apparel or is exchanged for coins.
  std::vector<int> startApparels;
  std::string sql;  // what the server holds after the claim
  Rows held;
  std::string shownPath;  // what the player sees
  std::string shownText;
};

TEST_F(AchievementWindowInScene, EachAwardCodeIsGrantedShownAndTheQuestMovesToItsNextStep) {
  // Amounts held include what the player starts with. Coins: 3000 + 500 from the login reward +
  // 500 = 4000. The owned apparel is exchanged for 100 coins, so 3500 + 100 = 3600. In the same
  // way 150 diamonds are 100 + 50, 25 yarns 20 + 5 and 14 silver vines 10 + 4.
  const std::vector<CodeCase> cases = {
      {"coins", "C", 500, {}, "SELECT credits FROM players", {4000}, "MileStoneTipView/awardAmount_", "500"},
      {"diamonds", "D", 50, {}, "SELECT diamonds FROM players", {150}, "MileStoneTipView/awardAmount_", "50"},
      {"yarn", "Y", 5, {}, "SELECT yarns FROM players", {25}, "MileStoneTipView/awardAmount_", "5"},
      {"silver vine",
       "V",
       4,
       {},
       "SELECT silver_vines FROM players",
       {14},
       "MileStoneTipView/awardAmount_",
       "4"},
      {"item",
       "I1",
       2,
       {},
       "SELECT count FROM items WHERE item_id = 1",
       {2},
       "MileStoneTipView/awardAmount_",
       "2"},
      {"new apparel",
       "A10001_0",
       1,
       {},
       "SELECT COUNT(*) FROM pet_apparels WHERE pet_id = 0 AND item_id = 10001",
       {1},
       "SpecialAwardCardView/petName_",
       "恭喜麻糬獲得 草帽"},
      {"owned apparel",
       "A10001_0",
       1,
       {10001},
       "SELECT credits FROM players",
       {3600},
       "SpecialAwardCardView/conversionInfoView_/currencyAmount_",
       "100"},
      {"facility",
       "F1",
       1,
       {},
       "SELECT total FROM scene_objects WHERE object_id = 1",
       {1},
       "SpecialAwardCardView/petName_",
       "貓跳台"},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // MochiAward looks for the shipped line, which the case before has overwritten, for example
    // with D,50. A fresh copy puts it back.
    TestSupport::CopyShippedAssets(assets_);
    MochiAward(c.code, c.count);
    Start(c.startApparels);
    OpenPetLevelTab();
    // Claim(0) takes the top row, so the edited quest has to be there.
    ASSERT_EQ(Description(0), "Mochi reaches level 3");
    ASSERT_TRUE(Rig().Claim(0));
    // The card shows an exchange's currency 1.7 s after it opens.
    Rig().Frames(120);
    EXPECT_TRUE(Rig().Shown(c.shownPath));
    EXPECT_EQ(Rig().Text(c.shownPath), c.shownText);
    // Step 1 is not reached (3/6): the row keeps its claimed look until the tab is built again.
    EXPECT_TRUE(Rig().Shown(AchievementWindowRig::Row(0) + "/achievementButton_/gainedBlock_"));
    // The claimed flag stays off while the quest has a further step; it is set only with the last
    // one, as the last-step test below shows.
    EXPECT_FALSE(Rig().Get<A::IPetLevelAchievementRecordLocalTxtHolder>()->IsGained(0));
    // Read before the first Server call, which ends the game this holder belongs to.
    const auto& quests = Rig().Get<A::GetPlayerQuestProgressHolder>()->GetQuests();
    ASSERT_TRUE(quests.has_value());
    bool kept = false;
    // The game's own copy of the quests must have moved to step 1 as well, not just the server's
    // record checked below.
    for (const auto& quest : *quests)
      kept = kept || (quest.QuestType == 4 && quest.QuestID == 0 && quest.Progress == 1);
    EXPECT_TRUE(kept);
    // This call stops the game; the query after it reads the same database at rest.
    EXPECT_EQ(MochiQuestOnServer(), Rows{1});
    EXPECT_EQ(Server(c.sql), c.held);
  }
}

TEST_F(AchievementWindowInScene, ThePetLevelTabBuiltAgainShowsTheNextStepAndTheMarkAndDotFollow) {
  Start();
  OpenPetLevelTab();
  // This was the only reached row, so claiming it must clear both the tab's mark and the dot on
  // the room's achievement button.
  ASSERT_TRUE(Rig().Claim(0));
  EXPECT_FALSE(
      Rig().Shown("AchievementMenuView/NavigationMenuView/buttons_/UIButtonView2/newAchievementHint_"));
  EXPECT_FALSE(Rig().Shown("FunctionUIView/achievementButton_/newAchievementHintObject_"));
  Rig().Click("MileStoneTipView/leaveButton_");
  Rig().Frames(60);
  // The tab is already open; pressing it again is what builds the rows anew from the next step.
  ASSERT_EQ(Rig().Tab(kPetLevelTab), Engine::UI::ClickResult::Clicked);
  // Step 1 at 3/6, locked, still before the room's 1/3.
  EXPECT_EQ(Description(0), "Mochi reaches level 6");
  EXPECT_EQ(Rig().Text(AchievementWindowRig::Row(0) + "/achievementExp/progress"), "3/6");
  EXPECT_TRUE(Rig().Shown(AchievementWindowRig::Row(0) + "/achievementButton_/lockBlock_"));
}

TEST_F(AchievementWindowInScene, TheLastStepIsClaimedWithoutAStepRequestAndStaysClaimed) {
  // Steps 1 and 2 are taken out of the table, which leaves step 0 as the quest's last.
  ASSERT_TRUE(
      TestSupport::ReplaceTableLine(assets_ + kPetLevelQuests, "1,0,1,0,6,F1,1,Mochi reaches level 6", ""));
  ASSERT_TRUE(
      TestSupport::ReplaceTableLine(assets_ + kPetLevelQuests, "2,0,2,0,10,D,50,Mochi reaches level 10", ""));
  Start();
  OpenPetLevelTab();
  ASSERT_TRUE(Rig().Claim(0));
  // With no step to move on to, the flag is what records the claim, and it keeps the row claimed
  // when the tab is built again.
  EXPECT_TRUE(Rig().Get<A::IPetLevelAchievementRecordLocalTxtHolder>()->IsGained(0));
  Rig().Click("MileStoneTipView/leaveButton_");
  Rig().Frames(60);
  ASSERT_EQ(Rig().Tab(kPetLevelTab), Engine::UI::ClickResult::Clicked);
  // Claimed rows go after the others.
  EXPECT_EQ(Description(1), "Mochi reaches level 3");
  EXPECT_TRUE(Rig().Shown(AchievementWindowRig::Row(1) + "/achievementButton_/gainedBlock_"));
  // No step was sent, so the server has no record for the quest, yet the 500 coins were granted:
  // 3500 + 500.
  EXPECT_EQ(MochiQuestOnServer(), Rows{});
  EXPECT_EQ(Server("SELECT credits FROM players"), Rows{4000});
}

TEST_F(AchievementWindowInScene, ARefusedGrantLeavesTheRowClaimableAndUnflagged) {
  // Cat 5 is not the player's: the server refuses the apparel.
  MochiAward("A10001_5", 1);
  Start();
  OpenPetLevelTab();
  // True here means that the claim ran to its end, not that anything was granted.
  ASSERT_TRUE(Rig().Claim(0));
  EXPECT_FALSE(Rig().Get<A::IPetLevelAchievementRecordLocalTxtHolder>()->IsGained(0));
  // The claim button has to be back, so that the player can try again.
  EXPECT_TRUE(Rig().Shown(AchievementWindowRig::Row(0) + "/achievementButton_/gainedButton_"));
  // A refused award must not advance the quest either, or the step would be lost without its
  // reward.
  EXPECT_EQ(MochiQuestOnServer(), Rows{});
  EXPECT_EQ(Server("SELECT COUNT(*) FROM pet_apparels WHERE item_id = 10001"), Rows{0});
}

TEST_F(AchievementWindowInScene, ACancelledCatChoiceLeavesTheRowClaimableAndUnflagged) {
  MochiAward("Draw_3001", 1);
  Start();
  OpenPetLevelTab();
  // Clicked directly, because the claim stays open until the cat choice is answered.
  ASSERT_EQ(Rig().Click(AchievementWindowRig::Row(0) + "/achievementButton_/gainedButton_"),
            Engine::UI::ClickResult::Clicked);
  ASSERT_TRUE(Rig().FramesUntil([&] { return Rig().Shown("AllocationTipView"); }));
  ASSERT_EQ(Rig().Click("AllocationTipView/cancelButton_"), Engine::UI::ClickResult::Clicked);
  Rig().Frames(1);
  // Cancelling has to end the claim as well; one left open would keep later claims waiting.
  EXPECT_FALSE(Rig().Get<A::AchievementContentsHandler>()->IsClaiming());
  EXPECT_FALSE(Rig().Get<A::IPetLevelAchievementRecordLocalTxtHolder>()->IsGained(0));
  EXPECT_TRUE(Rig().Shown(AchievementWindowRig::Row(0) + "/achievementButton_/gainedButton_"));
  EXPECT_EQ(MochiQuestOnServer(), Rows{});
}

TEST_F(AchievementWindowInScene, TwoClaimsPressedAtOnceRunOneAfterTheOther) {
  // The target drops from room level 3 to 1, which the starting room already meets, so two rows
  // can be claimed. Both stand at 1.0 and keep slot order, Mochi first.
  ASSERT_TRUE(
      TestSupport::ReplaceTableLine(assets_ + kRoomQuests, kRoomStep0, "0,0,0,1,C,1000,Reach room level 1"));
  Start();
  OpenPetLevelTab();
  ASSERT_EQ(Description(0), "Mochi reaches level 3");
  ASSERT_EQ(Description(1), "Reach room level 1");
  // The room's row (slot 2) claimed while the first claim waits for its answers: it waits for that claim.
  ASSERT_EQ(Rig().Click(AchievementWindowRig::Row(0) + "/achievementButton_/gainedButton_"),
            Engine::UI::ClickResult::Clicked);
  auto handler = Rig().Get<A::AchievementContentsHandler>();
  // Makes sure that the second claim really arrives while the first is under way; otherwise the
  // test would prove nothing about waiting.
  ASSERT_TRUE(handler->IsClaiming());
  // Takes the slot, not the place: the room's row is displayed at place 1 but is slot 2.
  handler->GainAward(2);
  // IsClaiming has to stay true from the first claim through the waiting one, since the game is
  // stopped right after this and both awards are expected.
  ASSERT_TRUE(Rig().FramesUntil([&] { return !handler->IsClaiming(); }));
  // Released before Server stops the game, so that this pointer doesn't keep the handler alive
  // beyond it.
  handler.reset();
  // One record for each quest, both moved to step 1.
  EXPECT_EQ(Server("SELECT progress FROM quests WHERE player_id > 0 ORDER BY quest_type"), (Rows{1, 1}));
  // 3500 + 500 + 1000 = 5000: each award was granted once. The game is already stopped, so the
  // database is read directly.
  EXPECT_EQ(AchievementWindowRig::ServerColumn(options_.dataFolder, "SELECT credits FROM players"),
            Rows{5000});
}

TEST_F(AchievementWindowInScene, ClosingHandsTheRoomBackAndTheTutorialsHideLeavesTheBackKeyState) {
  Start();
  ASSERT_TRUE(Rig().OpenWindow());
  ASSERT_EQ(Rig().Click("AchievementMenuView/NavigationMenuView/closeButton_"),
            Engine::UI::ClickResult::Clicked);
  Rig().Frames(2);
  EXPECT_FALSE(Rig().Shown("AchievementMenuView"));
  // The block over the room must be gone along with the window.
  EXPECT_EQ(Rig().Rt().Find("PetRoomBlock"), nullptr);
  // Opened again and hidden by the facade: closed too, the manual page with it.
  ASSERT_TRUE(Rig().OpenWindow());
  ASSERT_EQ(Rig().Click("AchievementMenuView/manualButton_"), Engine::UI::ClickResult::Clicked);
  Rig().Frames(1);
  EXPECT_TRUE(Rig().Shown("AchievementManualView"));
  // Called with the manual page still open on top, so one call has to close both.
  Rig().Get<A::AchievementFacade>()->HideAchievementPanel();
  Rig().Frames(1);
  EXPECT_FALSE(Rig().Shown("AchievementMenuView"));
  EXPECT_FALSE(Rig().Shown("AchievementManualView"));
}

// A draw award through the scene's cat choice and a fake gacha: a cat machine's single draw at once, an
// apparel machine's or any ten-draw after the choice (the first owned cat preselected), a cancelled choice.
TEST_F(AchievementWindowInScene, ADrawAwardDrawsACatAtOnceAndApparelOrTenDrawsForTheChosenCat) {
  Start();
  using GameLogic::IAPSystem::DrawGoodsSetting;
  using GameLogic::IAPSystem::GaShaPonType;
  // The apparel machine has separate goods for its single draw, 3001, and its ten-draw, 3002. The
  // cat machine has 3003 in both places and is expected to make a single draw.
  auto table = std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>(std::vector<DrawGoodsSetting>{
      DrawGoodsSetting{11000, "apparel", 3001, 3002, 0, GaShaPonType::DiamondDrawApparel, {}, {}, {}},
      DrawGoodsSetting{11100, "cat", 3003, 3003, 0, GaShaPonType::DiamondDrawPet, {}, {}, {}}});
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto performer = std::make_shared<TestSupport::FakePurchaseDrawStorePerformer>(recorder);
  // Built apart from the scene's own claims: the cat choice and pet list are the scene's, while
  // the performer is a fake that records draws, so nothing is bought on the server.
  A::AchievementDrawAwardProcessor processor(
      table, performer, Rig().Get<GameUI::AllocationTipPresenter>(),
      Rig().Get<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>());
  int ends = 0, cancels = 0;
  processor.RegisterOnProcessEnd([&] { ++ends; });
  processor.RegisterOnCancel([&] { ++cancels; });
  struct Case {
    int goodsId;
    bool asksForCat;
    std::string draw;
  };
  for (const Case& c : {Case{3003, false, "PurchaseDrawStorePerformer.DrawPetBag(3003,1)"},
                        Case{3001, true, "PurchaseDrawStorePerformer.DrawApparel(0,3001,0,0)"},
                        Case{3002, true, "PurchaseDrawStorePerformer.DrawApparel(0,3002,1,0)"}}) {
    SCOPED_TRACE(c.goodsId);
    recorder->Clear();
    // ends keeps counting over all cases, so each one compares with its value at the start.
    const int endsBefore = ends;
    processor.AutoDrawGoods(c.goodsId);
    Rig().Frames(1);
    EXPECT_EQ(Rig().Shown("AllocationTipView"), c.asksForCat);
    if (c.asksForCat) {
      // While the choice is open nothing has been drawn, so the end must not be reported yet.
      EXPECT_EQ(ends, endsBefore);
      // Cat 0 is chosen without a click on it, so confirming at once is enough. It is the first
      // argument of the expected DrawApparel calls.
      EXPECT_EQ(processor.SelectedPetId(), 0);
      ASSERT_EQ(Rig().Click("AllocationTipView/confirmButton_"), Engine::UI::ClickResult::Clicked);
      Rig().Frames(1);
    }
    // The callback is unregistered after every draw. Left in place, it could report the end of a
    // later draw a second time.
    EXPECT_EQ(recorder->Calls(), (std::vector<std::string>{
                                     c.draw, "PurchaseDrawStorePerformer.UnRegisterOnProtocolSendFinished"}));
    EXPECT_EQ(ends, endsBefore + 1);
  }
  // The choice cancelled: nothing drawn, the claim told.
  recorder->Clear();
  processor.AutoDrawGoods(3001);
  Rig().Frames(1);
  ASSERT_EQ(Rig().Click("AllocationTipView/cancelButton_"), Engine::UI::ClickResult::Clicked);
  Rig().Frames(1);
  // Not even an unregister call is expected, as the performer is not touched before the choice is
  // confirmed.
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(Rig().Shown("AllocationTipView"));
}

}  // namespace AchievementWindowInSceneTest
