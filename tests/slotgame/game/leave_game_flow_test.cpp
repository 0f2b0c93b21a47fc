// The slot game's three endings in the running main scene: the leave question, the continue dialog and
// the mandatory end each record the game once (the lamp records on the server, the daily file, analytics)
// and hand its result on.

#include <fstream>
#include <optional>

#include "achievements/achievement_status.h"
#include "achievements/records/lamp_recorders.h"
#include "engine/services/analytics.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/animators/rotation_components.h"
#include "network/commands/quest_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/protocol/web_url.h"
#include "network/records/quest_records.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "slot_game_rig.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/little_pirrin_game_object.h"
#include "slotgame/shell/little_pirrin_game_leave_game_facade.h"
#include "slotgame/shell/little_pirrin_game_not_meet_observer.h"
#include "slotgame/shell/little_pirrin_game_result.h"
#include "slotgame/shell/statement_setter.h"
#include "slotgame/shell/tutorial_statement_recorder.h"
#include "support/losing_proxy.h"

namespace SlotGameTest {
namespace {

using GameLogic::AchievementSystem::FeedAwardCountRecorder;
using GameLogic::AchievementSystem::FeedAwardScoreRecorder;
using Lamps = std::vector<int>;

const std::vector<int> kNoLamps(14, 0);

struct SlotGameEnding : SlotGameRig {
  void SetUp() override {
    SlotGameRig::SetUp();
    Enter(1000);
    auto facade = Get<LittlePirrinGameLeaveGameFacade>();
    recordEnd = facade->RegisterOnRecordEndEvent([this](const LittlePirrinGameResult& r) {
      ++results;
      result = r;
    });
  }
  // A game that won `scores` per lamp with `counts` lamps and spent `spent` coins.
  void Won(const Lamps& scores, const Lamps& counts, int spent) {
    Get<FeedAwardScoreRecorder>()->IncreaseAwardScore(scores);
    Get<FeedAwardCountRecorder>()->IncreaseAwardAmount(counts);
    Get<LittlePirrinGameCreditPresenter>()->DecreaseCredit(spent);
  }
  // Frames until the record's end, at most `limit`; the server answers in later frames.
  void UntilRecorded(int limit = 300) {
    for (int frame = 0; frame < limit && results == 0; ++frame) Frames(1);
  }
  template <class Command, class Answer>
  Lamps ServerRecord(std::function<Lamps(const Answer&)> field) {
    std::optional<Lamps> values;
    auto subscription =
        Get<Command>()->SendPackage([&](std::shared_ptr<Answer> answer) { values = field(*answer); });
    for (int frame = 0; frame < 300 && !values; ++frame) Frames(1);
    return values.value_or(Lamps{});
  }
  Lamps ServerCounts() {
    using Answer = GameNetwork::GetAwardCountRecordResultPackage;
    return ServerRecord<GameNetwork::GetAwardCountRecordProtocolCommand, Answer>(
        [](const Answer& a) { return a.CurrentCount.GetScores(); });
  }
  Lamps ServerScores() {
    using Answer = GameNetwork::GetAwardScoreResultPackage;
    return ServerRecord<GameNetwork::GetAwardScoreRecordCommand, Answer>(
        [](const Answer& a) { return a.CurrentScore.GetScores(); });
  }
  // The daily record's data row (the line after its title).
  std::string DailyCleared() {
    std::ifstream file(folder / "data/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv");
    std::string line;
    std::getline(file, line);
    std::getline(file, line);
    return line;
  }
  const Engine::FakeAnalyticsService& Analytics() { return runner->Analytics(); }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& event : Analytics().Events())
      if (event.name == "little pirrin game result" || event.name == "LittleGameResult")
        names.push_back(event.name);
    return names;
  }
  template <class T>
  T Parameter(const std::string& event, const std::string& key) {
    auto events = Analytics().EventsNamed(event);
    if (events.empty()) return T{};
    const Engine::AnalyticsValue* value = Engine::FindParameter(events.back().parameters, key);
    return value ? std::get<T>(*value) : T{};
  }
  void LeaveByButton() {
    ASSERT_EQ(Click("LeaveLittlePirrinGameButtonView/leaveButton_"), Engine::UI::ClickResult::Clicked);
    ASSERT_TRUE(Shown("LeaveGameDialogView"));
    ASSERT_EQ(Click("LeaveGameDialogView/yesButton_"), Engine::UI::ClickResult::Clicked);
  }
  void LeaveByContinueDialog() {
    Get<LittlePirrinGameNotMeetToPlayConditionsObserver>()->GameCreditNotEnoughOneBetEvent();
    Frames(100);  // the dialog shows after its delay
    ASSERT_TRUE(Shown("ContinueGameDialogView"));
    ASSERT_EQ(Click("ContinueGameDialogView/leaveButton_"), Engine::UI::ClickResult::Clicked);
  }
  void LeaveByMandatoryEnd() {
    Get<LittlePirrinGameNotMeetToPlayConditionsObserver>()->IntimacyMoreThanMaxValueInOnceGame();
    ASSERT_TRUE(Shown("MandatoryEndDialogView"));
    ASSERT_EQ(Click("MandatoryEndDialogView/uiButtonView_"), Engine::UI::ClickResult::Clicked);
  }
  // While a request is open the touch blocker covers the dialog: its button's own handler is called, for
  // what no touch could reach.
  void LeaveByMandatoryEndUnderTheBlocker() {
    Get<LittlePirrinGameNotMeetToPlayConditionsObserver>()->IntimacyMoreThanMaxValueInOnceGame();
    ASSERT_TRUE(Shown("MandatoryEndDialogView"));
    ASSERT_EQ(Click("MandatoryEndDialogView/uiButtonView_"), Engine::UI::ClickResult::Covered);
    Rt().FindAny("MandatoryEndDialogView/uiButtonView_")
        ->GetComponent<Engine::UI::Button>()
        ->OnClick()
        .Invoke();
  }

  Engine::Subscription recordEnd;
  int results = 0;
  LittlePirrinGameResult result;
};

Lamps Scores() { return {10, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 320}; }  // 350
Lamps Counts() { return {1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}; }

TEST_F(SlotGameEnding, EachEndingRecordsTheGameOnceAndHandsOnItsResult) {
  struct Case {
    const char* name;
    void (SlotGameEnding::*leave)();
    const char* dialog;
  };
  const Case cases[] = {{"leave button", &SlotGameEnding::LeaveByButton, "LeaveGameDialogView"},
                        {"continue dialog", &SlotGameEnding::LeaveByContinueDialog, "ContinueGameDialogView"},
                        {"mandatory end", &SlotGameEnding::LeaveByMandatoryEnd, "MandatoryEndDialogView"}};
  int games = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    results = 0;
    Get<FeedAwardScoreRecorder>()->RefreshAwardScores();
    Get<FeedAwardCountRecorder>()->RefreshAwardAmount();
    Get<LittlePirrinGameCreditPresenter>()->SetEnterFeedRoomCredits(1000);
    Get<LittlePirrinGameObjectPresenter>()->OpneLittlePirrinGameObject();
    const_cast<Engine::FakeAnalyticsService&>(Analytics()).Clear();
    Won(Scores(), Counts(), 90);
    (this->*c.leave)();
    ++games;
    // Hidden at once, before any answer; the analytics result is already out, the game still shown.
    EXPECT_FALSE(Shown(c.dialog));
    EXPECT_EQ(EventNames(), (Strings{"little pirrin game result"}));
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(Shown("LittlePirrinGameObject"));
    UntilRecorded();
    ASSERT_EQ(results, 1);
    EXPECT_EQ(result.GameScore, 350);
    EXPECT_EQ(result.SpendCredit, 90);
    EXPECT_FALSE(Shown("LittlePirrinGameObject"));
    EXPECT_EQ(Get<GameLogic::RewardSystem::BeforeStatementPetStateHolder>()->GetIncreasePetIntimacy(), 350);
    EXPECT_EQ(EventNames(), (Strings{"little pirrin game result", "LittleGameResult"}));
    // The stand-in boxes open at 100, 300 and 600.
    EXPECT_EQ(Parameter<int>("little pirrin game result", "Score"), 350);
    EXPECT_EQ(Parameter<int>("little pirrin game result", "OpenBox2"), 1);
    EXPECT_EQ(Parameter<int>("little pirrin game result", "OpenBox3"), 0);
    EXPECT_EQ(Parameter<float>("LittleGameResult", "WinIntimacy"), 350.0f);
    EXPECT_EQ(Parameter<float>("LittleGameResult", "SpendCredits"), 90.0f);
    EXPECT_EQ(Parameter<float>("LittleGameResult", "RemainCredits"), 910.0f);
    // The server's running totals and today's count grow by this game.
    Lamps counts = Counts(), scores = Scores();
    for (auto& n : counts) n *= games;
    for (auto& n : scores) n *= games;
    EXPECT_EQ(ServerCounts(), counts);
    EXPECT_EQ(ServerScores(), scores);
    EXPECT_EQ(DailyCleared(), std::to_string(games));
  }
}

TEST_F(SlotGameEnding, LeavingWithNoWinSendsZerosAndAZeroResult) {
  ASSERT_EQ(Click("LeaveLittlePirrinGameButtonView/leaveButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(Rt().FindAny("LeaveGameDialogView/heartNumberText_")->GetComponent<Engine::UI::Text>()->GetText(),
            "0");
  Click("LeaveGameDialogView/yesButton_");
  UntilRecorded();
  ASSERT_EQ(results, 1);
  EXPECT_EQ(result.GameScore, 0);
  EXPECT_EQ(result.SpendCredit, 0);
  EXPECT_EQ(ServerCounts(), kNoLamps);
  EXPECT_EQ(ServerScores(), kNoLamps);
  EXPECT_EQ(Parameter<int>("little pirrin game result", "OpenBox1"), 0);
}

TEST_F(SlotGameEnding, NoOnlyHidesTheQuestionAndTheGameGoesOn) {
  Won(Scores(), Counts(), 10);
  Click("LeaveLittlePirrinGameButtonView/leaveButton_");
  EXPECT_EQ(Rt().FindAny("LeaveGameDialogView/heartNumberText_")->GetComponent<Engine::UI::Text>()->GetText(),
            "350");
  ASSERT_EQ(Click("LeaveGameDialogView/noButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_FALSE(Shown("LeaveGameDialogView"));
  Frames(120);
  EXPECT_EQ(results, 0);
  EXPECT_TRUE(EventNames().empty());
  EXPECT_EQ(ServerCounts(), kNoLamps);
  EXPECT_EQ(State(), "BetState");
  BetOn(0);
  EXPECT_EQ(Get<BetNumberPresenter>()->GetBetByIndex(0), 1);
}

TEST_F(SlotGameEnding, ASecondEndingWhileTheFirstIsRecordedStartsNothing) {
  Won(Scores(), Counts(), 10);
  LeaveByButton();
  LeaveByMandatoryEndUnderTheBlocker();  // before any answer
  UntilRecorded();
  Frames(120);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(ServerCounts(), Counts());
  EXPECT_EQ(DailyCleared(), "1");
  EXPECT_EQ(Analytics().EventsNamed("little pirrin game result").size(), 1u);
}

TEST_F(SlotGameEnding, ALostCountAnswerStopsTheChainUntilThePanelClosesThenTheGameCountsOnce) {
  TestSupport::LosingFirstAnswerProxy proxy(runner->ServerBaseAddress(), "/Player/AddAwardCountRecord");
  Get<GameNetwork::WebURL>()->SetWebUrl(proxy.Base());
  Won(Scores(), Counts(), 10);
  LeaveByButton();
  Frames(120);
  EXPECT_TRUE(Shown("NetworkPanelView/networkMessagePanel_"));
  EXPECT_EQ(results, 0);
  EXPECT_TRUE(Shown("LittlePirrinGameObject"));
  EXPECT_FALSE(Shown("LeaveGameDialogView"));
  EXPECT_EQ(Analytics().EventsNamed("LittleGameResult").size(), 0u);
  // The resend carries the same request id: the server answers the change it already made.
  ASSERT_EQ(Click("NetworkPanelView/networkMessagePanel_/confirmBtn_"), Engine::UI::ClickResult::Clicked);
  UntilRecorded();
  ASSERT_EQ(results, 1);
  EXPECT_EQ(result.GameScore, 350);
  EXPECT_EQ(ServerCounts(), Counts());
  EXPECT_EQ(ServerScores(), Scores());
  EXPECT_EQ(DailyCleared(), "1");
}

// The tutorial's end of its game: the score for the check-out and today's count at once, the counts on the
// server before the scores are sent, then the cat's gain and the check-out; a second end meanwhile starts
// nothing.
TEST_F(SlotGameEnding, TheTutorialsEndRecordsCountsThenScoresThenTheGainAndOpensTheCheckOut) {
  TestSupport::LosingFirstAnswerProxy proxy(runner->ServerBaseAddress(), "/Player/AddAwardCountRecord");
  Get<GameNetwork::WebURL>()->SetWebUrl(proxy.Base());
  Won(Scores(), Counts(), 10);
  Get<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>()->AddIntimacy(5);
  auto tutorialEnd = Get<TutorialStatementRecorder>();
  tutorialEnd->RecordStatement();
  EXPECT_EQ(Get<GameLogic::RewardSystem::BeforeStatementPetStateHolder>()->GetIncreasePetIntimacy(), 350);
  EXPECT_EQ(DailyCleared(), "1");
  // The counts' answer is lost: the scores wait for it and the check-out stays closed.
  Frames(120);
  EXPECT_TRUE(Shown("NetworkPanelView/networkMessagePanel_"));
  EXPECT_TRUE(tutorialEnd->IsRecording());
  EXPECT_FALSE(Shown("GameCheckOutView"));
  tutorialEnd->RecordStatement();
  EXPECT_EQ(DailyCleared(), "1");
  bool gainSent = false;
  Get<GameLogic::PetRoomSystem::PetRoomInfoConditionalCommandTrigger>()->RegisterOnTriggerEndEvent(
      [&] { gainSent = true; });
  ASSERT_EQ(Click("NetworkPanelView/networkMessagePanel_/confirmBtn_"), Engine::UI::ClickResult::Clicked);
  for (int frame = 0; frame < 600 && !(gainSent && Shown("GameCheckOutView")); ++frame) Frames(1);
  EXPECT_FALSE(tutorialEnd->IsRecording());
  EXPECT_TRUE(gainSent);
  EXPECT_TRUE(Shown("GameCheckOutView"));
  auto petState = Get<GameNetwork::AddPlayerPetIntimacyProtocolHolder>();
  EXPECT_EQ(petState->GetPetIntimacy(), 6);  // the start's 1 and the gain
  EXPECT_EQ(ServerCounts(), Counts());
  EXPECT_EQ(ServerScores(), Scores());
  EXPECT_EQ(results, 0);  // the ordinary leave's result is not handed on
}

// The check-out's exit runs the exit flow once per recorded game, however often it (or the statement's end)
// asks for it.
TEST_F(SlotGameEnding, TheCheckOutsExitLeavesOnceAfterAGameAndAgainAfterTheNext) {
  // The level-up panel's exit button, pressed on the shown check-out.
  auto levelUp = Get<GameLogic::RewardSystem::PetLevelUpPanelPresenter>();
  auto* shine = Rt().FindAny("PetLevelProgressBarView/shinning_")
                    ->GetComponent<GameFramework::Animators::ObjectRotater>();
  auto pressExit = [&] {
    Rt().FindAny("GameCheckOutView")->SetActive(true);
    levelUp->Open();
    levelUp->OpenExitBtn();
    shine->StartAnim();
    ASSERT_EQ(Click("PetLevelUpPanelView/exitBtn_"), Engine::UI::ClickResult::Clicked);
  };
  // Each exit ends with the achievement status check, which reports on the four tabs.
  std::size_t tabReports = 0;
  auto checker = Get<GameLogic::AchievementSystem::AchievementStatusChecker>();
  auto opened = checker->RegisterOnOpenAchievementEvent([&](auto) { ++tabReports; });
  auto closed = checker->RegisterOnCloseAchievementEvent([&](auto) { ++tabReports; });
  auto exits = [&] { return tabReports / 4; };
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE(game);
    results = 0;
    Get<LittlePirrinGameObjectPresenter>()->OpneLittlePirrinGameObject();
    LeaveByButton();
    UntilRecorded();
    ASSERT_EQ(results, 1);
    recorder->Clear();
    tabReports = 0;
    pressExit();
    // The check-out closes: the level bar's shine stops.
    EXPECT_FALSE(shine->IsRotating());
    Frames(120);
    EXPECT_EQ(exits(), 1u);
    EXPECT_TRUE(Shown("PetRoomCanvas"));
    pressExit();
    Frames(120);
    EXPECT_EQ(exits(), 1u) << "a second exit refreshes nothing";
    Enter(1000);
  }
}

}  // namespace
}  // namespace SlotGameTest
