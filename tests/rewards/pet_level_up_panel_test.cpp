// The cat level-up panel: the bar run with its level-ups and award counts, the end's coin grant and the
// skip's, against the local server on 127.0.0.1.
#include "rewards/levelup/pet_level_up_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/localization/localization_text_handler.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/currency_commands.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "petroom/awards/treasure_handlers.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/levels/pet_level_calculators.h"
#include "petroom/levels/pet_level_up_panel_view.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_model.h"
#include "petroom/progress/progress_bars.h"
#include "petslots/select_pet_content.h"
#include "petslots/selecting/select_pet_control.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/views/pet_level_progress_bar_view.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/game/feed_room_effect_views.h"
#include "slotgame/game/feeding_intimacy.h"
#include "support/fakes.h"
#include "support/heard_sounds.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/recording_cat.h"
#include "tutorial/tutorial_services.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/widgets/count_models.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
using namespace GameLogic::PetRoomSystem;
using Strings = std::vector<std::string>;

// Its one recorded call, "SelectPetControl.SetCurrentPetExp", lands in the fixture's shared
// recorder, so a test can count how often a level-up refreshed the cat's experience.
class FakeSelectPetControl : public TestSupport::Fake<GameLogic::PetSlotSystem::SelectPetControl> {
 public:
  using Fake::Fake;
  void SetCurrentPetExp() override { Note_("SetCurrentPetExp"); }
};

// The teaching flag decides whether the end of the run pays. It stays false unless a test sets it
// before Play.
class FakeTutorialProgressRecorder
    : public TestSupport::Fake<GameLogic::TutorialSystem::TutorialProgressRecorder> {
 public:
  using Fake::Fake;
  bool IsTeaching() const override { return teaching; }
  bool teaching = false;
};

// Show and Hide are logged as Open and Close. The skip test reads the last logged call to see that
// the block stays up until the grant has been answered.
class RecordingBlockView : public GameLogic::LittlePirrinGame::IFeedRoomFrontBlockView {
 public:
  explicit RecordingBlockView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void Show() override { recorder_->Record("FeedRoomFrontBlock.Open"); }
  void Hide() override { recorder_->Record("FeedRoomFrontBlock.Close"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// Cat 0 in slot 0 with the level table [100, 200, 300] and the coin table [10, 20, 30]; the panel's classes
// over the real views and the local server.
struct LevelUpPanelTest : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override {
    Start("level-up-panel");
    // Index 7 ties the cat to its row in levelTable, which the skip's calculator reads, while the
    // model carries its own copy of the thresholds. Both must hold [100, 200, 300], or a skipped
    // run and a played one would end at different levels.
    petInfo->Add({.Id = 0, .UpgradeSettingIndex = 7});
    levelTable->Add({7, {100, 200, 300}});
    model->SetPetId(0);
    model->SetUpgradeLevelSetting({7, {100, 200, 300}});
    model->SetUpgradeLevelAward({0, {10, 20, 30}});
    room->AddRoomPet(model);
    room->SetPetModelState(0, 0);

    Engine::GameObject& panelObject =
        GameLogic::LittlePirrinGame::PetLevelUpPanelViewTemplate().Instantiate(runtime);
    Engine::GameObject& barObject = Rewards::PetLevelProgressBarViewTemplate().Instantiate(runtime);
    panelView = panelObject.GetComponent<GameLogic::LittlePirrinGame::PetLevelUpPanelView>();
    barView = barObject.GetComponent<Rewards::PetLevelProgressBarView>();
    panelView->SetPetLevelBarView(barView);
    panelView->SetUp();
    // The runtime owns both views, so the classes below get pointers that never delete them.
    auto panel = Borrow(panelView);
    auto bar = Borrow(barView);

    // Four separate counters, one for each currency the number writer fills. Counter 0 is also the
    // one the run counts its coins on, so it takes both the animated additions and the server's
    // balance.
    for (auto& c : counters) c = std::make_shared<GameLogic::LittlePirrinGame::GameCurrencyPresenter>();
    feedRoomCoins = counters[0];
    auto display = std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(
        std::make_shared<GameNetwork::GetAccountInfoQueueCommand>(
            rig.Make<GameNetwork::GetAccountInfoCommand>(), account),
        std::make_shared<GameNetwork::GameCurrencyNumberWriter>(account, counters[0], counters[1],
                                                                counters[2], counters[3]));
    // The run's end pays through this handler, the skip through the treasure handler below. Both
    // share the display step that reads the account again and rewrites the counters.
    auto currency = std::make_shared<GameUI::AddCurrencyHandler>(
        account, rig.Make<GameNetwork::AddPlayerCreditCommand>(),
        rig.Make<GameNetwork::AddPlayerDiamondCommand>(), rig.Make<GameNetwork::AddPlayerYarnCommand>(),
        rig.Make<GameNetwork::AddPlayerSilverVineCommand>(), display);
    auto treasure = std::make_shared<IncreaseTreasureHandler>(
        rig.Make<GameNetwork::AddTreasureAwardCommand>(), display, currency, account, nullptr, nullptr,
        select, nullptr, nullptr);
    // The presenter and the cat animator must share this one animator, because the cat reacts to
    // the level-ups of the bar that the presenter drives.
    auto animator = std::make_shared<Rewards::PetLevelProgressCountDownAnimator>(bar);
    auto cat = std::make_shared<Rewards::LevelUpCatAnimator>(
        std::make_shared<SlotGameTest::RecordingLittleGameCatPresenter>(recorder), animator, room,
        sounds.sound, std::make_shared<FakeSelectPetControl>(recorder));
    awards = std::make_shared<Rewards::LevelAwardHandler>(std::make_shared<Rewards::LevelAwardAnimator>(),
                                                          room, cat, feedRoomCoins);
    skip = std::make_shared<Rewards::SkipPetLevelUpgradeHandler>(
        std::make_shared<PetLevelUpCalculator>(select, before, petInfo, levelTable), room, panel, bar,
        treasure,
        std::make_shared<GameLogic::LittlePirrinGame::FeedRoomFrontBlockPresenter>(
            std::make_shared<RecordingBlockView>(recorder)),
        sounds.sound);
    presenter = std::make_shared<Rewards::PetLevelUpPanelPresenter>(
        panel, animator, currency, select, cat, sounds.sound, awards,
        std::make_shared<PetInfoFinder>(petInfo, std::make_shared<PetExternalSettingTable>(),
                                        std::make_shared<GameFramework::LocalizationTextHandler>(nullptr)),
        tutorial, room);
    presenter->SetUp();
    // The click handler only works while its subscription lives, hence the fixture member.
    skipButton = presenter->RegisterOnSkipProcessButtonClickEvent([this] {
      // The slot game's skip order.
      presenter->Stop();
      presenter->CancelInvoke();
      awards->Initialize();
      skip->SkipLevelAwardPerformance();
      presenter->OpenExitBtn();
      presenter->SetPetLevelUpSkipButtonActive(false);
    });
    // The end goes into the same recorder as the fakes' calls, so Count can prove that it came
    // once or not at all.
    progressEnd = presenter->RegisterOnProgressEnd([this] { recorder->Record("ProgressEnd"); });
  }
  void TearDown() override { Stop(); }

  template <class T>
  static std::shared_ptr<T> Borrow(T* object) {
    // The aliasing constructor over an empty pointer gives a shared_ptr without a control block:
    // it deletes nothing and is valid only as long as the object itself.
    return std::shared_ptr<T>(std::shared_ptr<void>{}, object);
  }
  // The check-out's order: entry state, initialisation, the game's gain, then the next button.
  void Play(int level, int intimacy, int gain) {
    // The skip calculates from this holder and the run from the presenter's values, so both get
    // the same entry state. Play(1, 50, 250) starts at 50/100 in level 1: 50 fills that level, 200
    // fills level 2, and the cat ends in level 3 at 0/300.
    before->SetPetState(level, intimacy);
    before->SetIncreasePetIntimacy(gain);
    model->SetPetIntimacy(level, intimacy);
    presenter->SetFromLevel(level);
    presenter->SetFromIntimacy(intimacy);
    presenter->InitLevelUpPanel();
    presenter->Close();
    presenter->Initialize();
    presenter->SetTotalIncreasedIntimacy(gain);
    presenter->SetScore(gain);
    presenter->Open();
    presenter->Start();
  }
  // Frames of 0.01 s.
  void Frames(int count) {
    // Only the presenter is updated, with a fixed step, so frame counts translate straight into
    // time: 100 frames are one second.
    for (int i = 0; i < count; ++i) presenter->OnUpdate(0.01f);
  }
  // Frames until done() holds (at most limit); the frames it took, or -1.
  int FramesUntil(const std::function<bool()>& done, int limit = 2000) {
    // The condition is tested before a frame runs, so one that already holds returns 0 without
    // moving time. The -1 lies outside every expected frame range and also fails the ASSERT_GE
    // checks.
    for (int frame = 0; frame <= limit; ++frame) {
      if (done()) return frame;
      Frames(1);
    }
    return -1;
  }
  bool Heard(const std::string& clip) {
    // Clips are gathered in the fixture's own list, so one found by an earlier call is still found
    // later. Duplicates don't matter, as only presence is asked.
    for (const auto& played : sounds.Heard()) heard.push_back(played);
    return std::find(heard.begin(), heard.end(), clip) != heard.end();
  }
  Engine::UI::ClickResult Click(const std::string& path) {
    // Goes through the event system by object path rather than calling the handler, so the skip
    // button itself is part of the test.
    return runtime.Extension<Engine::UI::EventSystem>().Click(path);
  }
  bool Shown(const std::string& child) { return panelView->GetGameObject().FindChild(child)->ActiveSelf(); }
  std::string PanelText(const std::string& label) {
    return panelView->GetGameObject()
        .FindChild("AutoSortTextView/" + label)
        ->GetComponent<Engine::UI::Text>()
        ->GetText();
  }
  std::string BarText(const std::string& child) {
    return barView->GetGameObject().FindChild(child)->GetComponent<Engine::UI::Text>()->GetText();
  }
  int ServerCredits() {
    // Asks the server directly, so the balance doesn't depend on what the client believes. The
    // query's name matches neither prefix in Grants.
    return nlohmann::json::parse(
               Call("GetAccountInfo", R"({"PlayerID":")" + playerId + R"("})"))["CurrentCredits"]
        .get<int>();
  }
  int Count(const std::string& call) {
    // The calls are copied once, so that begin and end belong to the same vector.
    const auto calls = recorder->Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  int Grants() {
    int grants = 0;
    // Counts both ways of paying, the end's and the skip's. The space closing each prefix keeps
    // longer command names from matching.
    for (const auto& sent : Sent())
      if (sent.rfind("AddTreasureAward ", 0) == 0 || sent.rfind("AddPlayerCredit ", 0) == 0) ++grants;
    return grants;
  }
  bool GrantsArrived(int credits) {
    // The requests finish asynchronously, so this polls. After a full run the counter may already
    // show the sum from the animation, and then it is the server's balance that proves the grant.
    return TestSupport::PollUntil(*transport, [&] {
      return ServerCredits() == credits && feedRoomCoins->GetCurrentAmount() == credits;
    });
  }

  // Declared first, so it is destroyed after the other members here: the borrowed views stay valid
  // while the presenter and handlers go.
  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  Strings heard;
  // One log for all fakes, so the order of calls across them can be read too.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetContent> select =
      std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  std::shared_ptr<PetRoomModel> room = std::make_shared<PetRoomModel>(select);
  std::shared_ptr<PetModel> model = std::make_shared<PetModel>(std::make_shared<PetIntimacyModel>(), 0, 0);
  std::shared_ptr<PetInfoTable> petInfo = std::make_shared<PetInfoTable>();
  std::shared_ptr<PetLevelUpgradeSettingTable> levelTable = std::make_shared<PetLevelUpgradeSettingTable>();
  std::shared_ptr<Rewards::BeforeStatementPetStateHolder> before =
      std::make_shared<Rewards::BeforeStatementPetStateHolder>();
  std::shared_ptr<FakeTutorialProgressRecorder> tutorial =
      std::make_shared<FakeTutorialProgressRecorder>(recorder);
  GameLogic::LittlePirrinGame::PetLevelUpPanelView* panelView = nullptr;
  Rewards::PetLevelProgressBarView* barView = nullptr;
  std::shared_ptr<GameLogic::LittlePirrinGame::GameCurrencyPresenter> counters[4];
  std::shared_ptr<GameLogic::LittlePirrinGame::GameCurrencyPresenter> feedRoomCoins;
  std::shared_ptr<Rewards::LevelAwardHandler> awards;
  std::shared_ptr<Rewards::SkipPetLevelUpgradeHandler> skip;
  std::shared_ptr<Rewards::PetLevelUpPanelPresenter> presenter;
  // Declared after the presenter they listen to, so both subscriptions are released before it.
  Engine::Subscription skipButton;
  Engine::Subscription progressEnd;
};

TEST_F(LevelUpPanelTest, TheRunLevelsTheCatCountsEachLevelsStarAndCoinsAndGrantsTheCoinsAtTheEnd) {
  const int credits = ServerCredits();
  // The counter starts at the server's balance, so the run's additions can be read as credits + 20
  // and, after the grant, credits + 50.
  feedRoomCoins->SetNumber(credits);
  Play(1, 50, 250);
  EXPECT_EQ(BarText("currentLevel_"), "Lv1");
  EXPECT_EQ(BarText("currentIntimacyAmount_"), "50/100");
  EXPECT_TRUE(Shown("skipBtn_"));
  EXPECT_FALSE(Shown("exitBtn_"));
  // A second's wait, then steps of 1 (0.01 / 0.7 of 100) fill level 1.
  EXPECT_NEAR(FramesUntil([&] { return Heard("CatExp"); }), 100, 1);
  EXPECT_NEAR(FramesUntil([&] { return Count("LittleGameCatPresenter.PlayUpgradeHappyAnim") == 1; }), 51, 1);
  EXPECT_EQ(Count("SelectPetControl.SetCurrentPetExp"), 1);
  // The bar changes to the next level's 0/200 at once, while the level text still reads Lv1 for
  // another 0.4 s.
  EXPECT_EQ(BarText("currentIntimacyAmount_"), "0/200");
  EXPECT_EQ(BarText("currentLevel_"), "Lv1");
  // The level text with its medal 0.4 s on; level 2's 20 coins on the feed room's counter 1 s on, then the
  // star and the coin count 0.2 s apart.
  EXPECT_NEAR(FramesUntil([&] { return BarText("currentLevel_") == "Lv2"; }), 40, 1);
  EXPECT_TRUE(Heard("GetMedal"));
  EXPECT_NEAR(FramesUntil([&] { return feedRoomCoins->GetCurrentAmount() == credits + 20; }), 60, 1);
  EXPECT_NEAR(FramesUntil([&] { return PanelText("starCountText_") == "1"; }), 20, 1);
  EXPECT_NEAR(FramesUntil([&] { return PanelText("coinCountText_") == "20"; }), 20, 1);
  // Coins shown on the counter during the run are display only; nothing is sent before the end.
  EXPECT_EQ(Grants(), 0);
  // Steps of 2 fill level 2 with the run's last step: its star and 30 coins are counted before the end.
  EXPECT_NEAR(FramesUntil([&] { return Count("LittleGameCatPresenter.PlayUpgradeHappyAnim") == 2; }), 102, 2);
  EXPECT_FALSE(Shown("exitBtn_"));
  // The last level-up needs its full sequence first: 100 frames to the coins, 20 to the star and
  // 20 to the coin count, about 140 in all.
  EXPECT_NEAR(FramesUntil([&] { return Shown("exitBtn_"); }), 142, 2);
  EXPECT_EQ(PanelText("starCountText_"), "2");
  // The run pays the entry of each level reached, 20 for level 2 and 30 for level 3.
  EXPECT_EQ(PanelText("coinCountText_"), "50");
  EXPECT_EQ(BarText("currentLevel_"), "Lv3");
  EXPECT_EQ(BarText("currentIntimacyAmount_"), "0/300");
  EXPECT_FALSE(Shown("skipBtn_"));
  EXPECT_EQ(Count("ProgressEnd"), 1);
  ASSERT_TRUE(GrantsArrived(credits + 50));
  EXPECT_EQ(Grants(), 1);
  // Three more seconds show that the end neither repeats nor pays twice.
  Frames(300);
  EXPECT_EQ(Count("ProgressEnd"), 1);
  EXPECT_EQ(Grants(), 1);
}

TEST_F(LevelUpPanelTest, ALateSkipReplacesTheCountsWithTheGamesTotalsAndGrantsThemInOneRequest) {
  const int credits = ServerCredits();
  Play(1, 50, 250);
  // Waiting for the first level's 20 coins puts the click after a count has been shown. The skip
  // must then replace it: adding would give 50, not 30.
  ASSERT_GE(FramesUntil([&] { return PanelText("coinCountText_") == "20"; }), 0);
  ASSERT_EQ(Click("PetLevelUpPanelView/skipBtn_"), Engine::UI::ClickResult::Clicked);
  // Levels 1 and 2 were left: two stars and the coins of entries 0 and 1.
  EXPECT_EQ(PanelText("starCountText_"), "2");
  EXPECT_EQ(PanelText("coinCountText_"), "30");
  EXPECT_EQ(BarText("currentLevel_"), "Lv3");
  EXPECT_EQ(BarText("currentIntimacyAmount_"), "0/300");
  EXPECT_TRUE(Shown("exitBtn_"));
  EXPECT_FALSE(Shown("skipBtn_"));
  EXPECT_TRUE(Heard("GetMedal"));
  EXPECT_EQ(recorder->Calls().back(), "FeedRoomFrontBlock.Open");
  ASSERT_TRUE(GrantsArrived(credits + 30));
  EXPECT_EQ(recorder->Calls().back(), "FeedRoomFrontBlock.Close");
  // Five seconds are long enough for any leftover step of the stopped run to show itself as a
  // second happy animation or an end.
  Frames(500);
  EXPECT_EQ(Grants(), 1);
  EXPECT_EQ(Count("ProgressEnd"), 0);
  EXPECT_EQ(Count("LittleGameCatPresenter.PlayUpgradeHappyAnim"), 1);
}

TEST_F(LevelUpPanelTest, NoGainShowsTheExitAtOnceAndRunsNothing) {
  Play(1, 50, 0);
  EXPECT_TRUE(Shown("exitBtn_"));
  EXPECT_TRUE(Shown("skipBtn_"));
  // Three seconds, well past the one-second wait after which a run would sound CatExp.
  Frames(300);
  EXPECT_FALSE(Heard("CatExp"));
  EXPECT_EQ(Count("ProgressEnd"), 0);
  EXPECT_EQ(Grants(), 0);
  EXPECT_EQ(BarText("currentIntimacyAmount_"), "50/100");
}

TEST_F(LevelUpPanelTest, AtTheTopLevelAFullBarStillPlaysAndPaysTheLastCoinsWithoutAStar) {
  const int credits = ServerCredits();
  // 250 + 100 passes the 300 of the last level, so the bar restarts with the remaining 50 and the
  // level stays 3.
  Play(3, 250, 100);
  ASSERT_GE(FramesUntil([&] { return Shown("exitBtn_"); }), 0);
  EXPECT_EQ(Count("LittleGameCatPresenter.PlayUpgradeHappyAnim"), 1);
  EXPECT_EQ(BarText("currentLevel_"), "Lv3");
  EXPECT_EQ(BarText("currentIntimacyAmount_"), "50/300");
  // The star label is still empty rather than "0", because nothing was written to it.
  EXPECT_EQ(PanelText("starCountText_"), "");
  EXPECT_EQ(PanelText("coinCountText_"), "30");
  ASSERT_TRUE(GrantsArrived(credits + 30));
}

TEST_F(LevelUpPanelTest, WhileTheTutorialTeachesTheEndGrantsNothingAndTheCountsStayUntilItResetsThem) {
  tutorial->teaching = true;
  Play(1, 50, 250);
  ASSERT_GE(FramesUntil([&] { return Shown("exitBtn_"); }), 0);
  EXPECT_EQ(Count("ProgressEnd"), 1);
  EXPECT_EQ(PanelText("coinCountText_"), "50");
  // While the tutorial teaches, initialising the panel keeps the amounts; only the explicit reset
  // below clears them.
  presenter->InitLevelUpPanel();
  EXPECT_EQ(awards->GetCoinAmount(), 50);
  EXPECT_EQ(awards->GetStarAmount(), 2);
  awards->ResetStartCountAndCoinCount();
  EXPECT_EQ(awards->GetCoinAmount(), 0);
  EXPECT_EQ(awards->GetStarAmount(), 0);
  Frames(100);
  EXPECT_EQ(Grants(), 0);
}

}  // namespace
