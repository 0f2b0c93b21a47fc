// Leaving the slot game (the exit flow's order, the tutorial's reset, the state after leaving), the set-up
// and frame order of the game's procedure, the gambling controls' wiring, and the intimacy of a lamp.
#include "achievements/achievement_status.h"
#include "engine/ui/graphics.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_display.h"
#include "petroom/pet_room_model.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/reward_initializers.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "shop/additional_drawer_setter.h"
#include "shop/feed_room_items_presenter.h"
#include "shop/item_kinds.h"
#include "slot_game_rig.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/magnification_board.h"
#include "slotgame/award/train_award_data.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/game/leave_game.h"
#include "slotgame/items/gambling_item_round_presenter.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/items/item_presenters_handler.h"
#include "slotgame/shell/intimacy_candy_effect.h"
#include "slotgame/shell/little_pirrin_game_not_meet_observer.h"
#include "slotgame/shell/little_pirrin_manual.h"
#include "support/achievement_fakes.h"
#include "support/recording_cat.h"
#include "support/recording_currency.h"
#include "support/reward_fakes.h"
#include "ui/items/item_views.h"

namespace SlotGameTest {
namespace {

// The account request of the exit flow, answered (or not) when the test says.
class ScriptedAccountStep : public GameNetwork::GetAccountInfoQueueCommand {
 public:
  explicit ScriptedAccountStep(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : GetAccountInfoQueueCommand(nullptr, nullptr), recorder_(std::move(recorder)) {}
  void ExecuteCommand() override { recorder_->Record("GetAccountInfo"); }
  void Answer() { End_(); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The candy's effect on screen, not shown.
class QuietCandyEffect : public IntimacyCandyEffectPresenter {
 public:
  QuietCandyEffect() : IntimacyCandyEffectPresenter(nullptr, nullptr, nullptr, nullptr, nullptr) {}
  void ShowEffect(GameNetwork::ItemEnum) override {}
  void CloseEffect() override {}
};

GameLogic::IAPSystem::IncreaseAddingAmountOfIntimacyItem Candy(int rounds, float share) {
  GameLogic::IAPSystem::IncreaseAddingAmountOfIntimacyItem item;
  item.itemType = GameNetwork::ItemEnum::IntimacyFruit;
  item.round = rounds;
  item.attackPercentage = share;
  return item;
}

struct SlotGameLeave : SlotGameRig {
  // The game's reset facade with the account step scripted; the pet-room step as the leave setter sets it.
  std::shared_ptr<ResetLittlePirrinGameFacade> ScriptedFacade() {
    step = std::make_shared<ScriptedAccountStep>(recorder);
    auto command = std::make_shared<SendLeaveGameProtocolCommand>(
        std::make_shared<TestSupport::FakeCheckAchievementStatusCommandTrigger>(recorder), step);
    auto facade = std::make_shared<ResetLittlePirrinGameFacade>(
        Machine(), Get<GameLogic::AnimationSystem::AnimatorResetCommand>(),
        Get<GameUI::IntimacyUIPresenter>(), Get<BetAmountHandler>(), Get<GamblingStartPresenter>(),
        Get<AutoPlayPresenter>(), Get<BlockadeStartPresenter>(),
        std::make_shared<TestSupport::FakeStatementPresenter>(recorder), Get<TrainAwardAccumulatedData>(),
        Get<ItemPresentersHandler>(), std::make_shared<TestSupport::RecordingCurrencyDisplayer>(recorder),
        Get<LittlePirrinManualDetailPresenter>(), Get<GameNetwork::GameCurrencyNumberWriter>(), command);
    leaveSetter = std::make_shared<LeaveLittlePirrinGameSetter>(
        facade, Get<GameLogic::PetRoomSystem::DisplayPetRoomFacade>(),
        std::make_shared<TestSupport::FakeSeasonPassFacade>(recorder));
    leaveSetter->SetUp();
    return facade;
  }
  // A round played to its next bet, bets left on the slots.
  void PlayARound() {
    Script({LampEnum::Apple});
    Enter(1000);
    for (int slot = 0; slot < 9; ++slot) BetOn(slot);
    PressStart();
    EndShow();
    ASSERT_GE(TickUntil("BetState"), 0);
    for (int slot = 0; slot < 9; ++slot) BetOn(slot);
    // The room's switch into the feed room hides the room's canvas.
    Rt().FindAny("PetRoomCanvas")->SetActive(false);
  }
  std::shared_ptr<ScriptedAccountStep> step;
  std::shared_ptr<LeaveLittlePirrinGameSetter> leaveSetter;
};

const Strings kResetCalls = {"AnimatorResetCommand",
                             "StatementPresenter",
                             "GameCurrencyDisplayer.EnterPetRoom",
                             "SeasonPassFacade",
                             "CheckAchievementStatusCommandTrigger",
                             "GetAccountInfo"};

TEST_F(SlotGameLeave, TheExitFlowRefreshesTheAccountThenResetsShowsThePetRoomAndOnlyThenChecksAchievements) {
  PlayARound();
  UseCheese(3);
  EXPECT_TRUE(CheeseSparkles());
  EXPECT_EQ(Get<TrainAwardAccumulatedData>()->GetAccumulatedAmount(), 9) << "the round's stake";
  auto facade = ScriptedFacade();
  recorder->Clear();
  facade->ExecuteExitLittlePirrinGameFlow();
  EXPECT_EQ(CallsOf(kResetCalls), Strings{"GetAccountInfo"});
  EXPECT_TRUE(CheeseSparkles());
  // No answer yet: nothing is reset.
  EXPECT_EQ(State(), "BetState");
  EXPECT_TRUE(Shown("GamblingStartView"));
  EXPECT_FALSE(Shown("BlockadeStartView"));
  EXPECT_FALSE(Shown("PetRoomCanvas"));
  step->Answer();
  EXPECT_EQ(CallsOf(kResetCalls),
            (Strings{"GetAccountInfo", "StatementPresenter.Init", "StatementPresenter.SetActive(false)",
                     "GameCurrencyDisplayer.EnterPetRoom", "SeasonPassFacade.InitializeSeasonPassInfoHint",
                     "CheckAchievementStatusCommandTrigger.Request"}));
  // The train award's total is cleared and the cheese, with rounds left, is closed.
  EXPECT_EQ(Get<TrainAwardAccumulatedData>()->GetAccumulatedAmount(), 0);
  EXPECT_FALSE(CheeseSparkles());
  // The panel is closed, the start blocked and the room shown again.
  EXPECT_FALSE(Shown("GamblingStartView"));
  EXPECT_TRUE(Shown("BlockadeStartView"));
  EXPECT_TRUE(Shown("PetRoomCanvas"));
  // The next game finds the bets cleared and the machine waiting.
  EXPECT_EQ(State(), "InitState");
  EXPECT_EQ(Get<BetNumberPresenter>()->GetTotalBetCount(), 0);
  EXPECT_EQ(Get<CurrentBetPresenter>()->GetCurrentBets(), 0);
}

TEST_F(SlotGameLeave, AnUnansweredAccountRequestLeavesTheGameUnresetUntilTheRetryIsAnswered) {
  PlayARound();
  auto facade = ScriptedFacade();
  facade->ExecuteExitLittlePirrinGameFlow();
  facade->ExecuteExitLittlePirrinGameFlow();  // the retry registers its end step anew
  EXPECT_EQ(State(), "BetState");
  EXPECT_EQ(Get<BetNumberPresenter>()->GetTotalBetCount(), 18);
  EXPECT_FALSE(Shown("PetRoomCanvas"));
  step->Answer();
  EXPECT_EQ(State(), "InitState");
  EXPECT_EQ(Get<BetNumberPresenter>()->GetTotalBetCount(), 0);
  EXPECT_TRUE(Shown("PetRoomCanvas"));
}

TEST_F(SlotGameLeave, TheTutorialsResetShowsThePetRoomWithoutAskingTheServer) {
  PlayARound();
  recorder->Clear();
  // The new player's reached free row is unclaimed: the reset puts the season pass's dot back.
  Get<GameLogic::PetRoomSystem::FunctionButtonPresenter>()->SetSeasonPassHint(false);
  Get<ResetLittlePirrinGameFacade>()->ResetGameStateAfterLeaveLittlePirrinGame();
  EXPECT_EQ(State(), "InitState");
  EXPECT_EQ(CallsOf({"CheckAchievementStatusCommandTrigger"}), Strings{});
  EXPECT_TRUE(Shown("seasonPassHintObject_"));
  EXPECT_TRUE(Shown("PetRoomCanvas"));
  // Entering again starts betting from the waiting state.
  Enter(1000);
  EXPECT_EQ(State(), "BetState");
  EXPECT_EQ(Get<BetNumberPresenter>()->GetTotalBetCount(), 0);
}

// The steps of features still recorded show the set-up's order: the drawer's set-up (its extra-lamp
// chance), the leave.
TEST_F(SlotGameLeave, TheProcedureSetsUpItsStepsInOrder) {
  recorder->Clear();
  // The leave setter's step takes the not-meet events over from this listener.
  auto observer = Get<LittlePirrinGameNotMeetToPlayConditionsObserver>();
  auto calls = recorder;
  auto before = observer->RegisterIntimacyMoreThanMaxValueInOnceGame([calls] { calls->Record("before"); });
  Get<LittlePirrinGameProcedure>()->SetUp();
  // The drawer's set-up gave the extra lamps' chance (0.1) to the firework's setter, which the loading's
  // item refresh gave the shipped firework's factor 2.
  EXPECT_FLOAT_EQ(Get<GameLogic::IAPSystem::AdditionalDrawerSetter>()->GetTriggerPercentage(), 0.2f);
  // The menu made the in-game item buttons, and each item control's use flow holds its own.
  for (auto item : {GameNetwork::ItemEnum::LuckyCoin, GameNetwork::ItemEnum::IntimacyFruit,
                    GameNetwork::ItemEnum::ShinningFirework, GameNetwork::ItemEnum::Cheese})
    EXPECT_NE(Get<GameLogic::IAPSystem::FeedRoomItemsPresenter>()->GetPresenterFromItemEnum(item), nullptr);
  observer->IntimacyMoreThanMaxValueInOnceGame();
  EXPECT_EQ(CallsOf({"before"}), Strings{});
  EXPECT_TRUE(Shown("MandatoryEndDialogView"));
}

TEST_F(SlotGameLeave, TheProcedureTicksTheHeldBetButtonTheNoticeAndItsOtherSetters) {
  Enter(1000);
  auto procedure = Get<LittlePirrinGameProcedure>();
  PressStart();  // nothing bet: the credit notice shows for 1.5 s of the game's frames
  EXPECT_TRUE(Shown("CreditNotEnoughView"));
  Tick(95);
  EXPECT_FALSE(Shown("CreditNotEnoughView"));
  // A held bet button repeats on the game's frames.
  auto& events = Rt().Extension<Engine::UI::EventSystem>();
  Engine::GameObject& button = *Rt().FindAny("BetButtonsView/uiPressButtonViews_3");
  events.PointerDown(button);
  Tick(120);
  events.PointerUp(button);
  EXPECT_GT(Get<BetNumberPresenter>()->GetBetByIndex(3), 1);
  // The level-up panel runs on the game's frames: its bar starts a second after the panel's start.
  auto levelUpPanel = Get<GameLogic::RewardSystem::PetLevelUpPanelPresenter>();
  levelUpPanel->SetTotalIncreasedIntimacy(5);
  levelUpPanel->Start();
  procedure->OnUpdate(0.5f);
  procedure->OnUpdate(0.49f);
  procedure->OnUpdate(0.02f);
  EXPECT_EQ(Get<GameLogic::RewardSystem::PetLevelProgressCountDownAnimator>()->GetRemain(), 5);
  procedure->OnUpdate(0.02f);
  EXPECT_LT(Get<GameLogic::RewardSystem::PetLevelProgressCountDownAnimator>()->GetRemain(), 5);
}

TEST_F(SlotGameLeave, TheGameControlsReachTheGamblingPanelInTheRunningGame) {
  Enter(5);
  auto bets = Get<BetNumberPresenter>();
  auto shown = [this](const char* view) { return Rt().FindAny(view)->ActiveSelf(); };
  PressStart();  // nothing bet yet
  EXPECT_TRUE(shown("CreditNotEnoughView"));
  EXPECT_EQ(State(), "BetState");
  BetOn(7);
  EXPECT_EQ(bets->GetBetByIndex(7), 1);
  for (int i = 0; i < 6; ++i) BetOn(0);  // five coins: the fifth bet is the last one taken
  EXPECT_EQ(bets->GetBetByIndex(0), 4);
  EXPECT_EQ(bets->GetTotalBetCount(), 5);
  EXPECT_EQ(Click("ResetAllView/resetAllButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(bets->GetTotalBetCount(), 0);
  EXPECT_EQ(Click("BlockadeStartView/blockadeStartView_"), Engine::UI::ClickResult::Clicked);
  EXPECT_TRUE(shown("PleaseBetTipView"));
}

TEST_F(SlotGameLeave, EachRisingNumberPoolPreparesThirtyNumbersUnderTheScreenRepository) {
  for (const char* group : {"NormalIntimacyNumber", "ExtraIntimacyNumber"}) {
    Engine::GameObject* repository = Rt().FindAny(group);
    ASSERT_NE(repository, nullptr) << group;
    ASSERT_NE(repository->Parent(), nullptr);
    EXPECT_EQ(repository->Parent()->Name(), "UIRepositoryRoot");
    EXPECT_EQ(repository->GetChildren().size(), 30u) << group;
  }
}

TEST_F(SlotGameLeave, ALampsIntimacyGetsTheBigCandysBonusRoundedHalfToEven) {
  struct Row {
    int rounds;
    float share;
    int gained;
    std::size_t bonusNumbers;
  };
  const Row rows[] = {{1, 0.5f, 11, 1}, {1, 0.3f, 9, 1}, {0, 0.5f, 7, 0}};
  auto candy = Get<BigIntimacyCandyPresenter>();
  auto handler = Get<IncreaseIntimacyHandler>();
  Engine::DI::Request extra;
  extra.service = &typeid(IntimacyPlusPresenter);
  extra.tag = &typeid(ExtraIncreaseIntimacyPresenterTag);
  auto bonus = kernel->Resolve<IntimacyPlusPresenter>(extra);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.share);
    Get<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>()->ResetIntimacyAmount();
    candy->Close();
    candy->Execute(Candy(row.rounds, row.share));
    handler->Init();
    handler->IncreaseIntimacyOf(7);
    EXPECT_EQ(Gained(), row.gained);
    EXPECT_EQ(bonus->GetLaunchedCount(), row.bonusNumbers);
  }
}

TEST_F(SlotGameLeave, TheOddsBoardRevertsToTheValuesTheDrawerInstalled) {
  auto board = Get<GameMagnificationPresenter>();
  const std::vector<int> installed = board->GetLeftToRightMagnifications();
  EXPECT_NE(installed, std::vector<int>(10, 0));
  board->SetLeftToRightMags(std::vector<int>(10, 1));
  board->Revert();
  EXPECT_EQ(board->GetLeftToRightMagnifications(), installed);
}

TEST_F(SlotGameLeave, TheFrontBlockIsBuiltHiddenAndTakesTheTouchesWhileOpen) {
  Engine::GameObject* block = Rt().FindAny("FeedRoomFrontBlockView");
  ASSERT_NE(block, nullptr);
  EXPECT_FALSE(block->ActiveSelf());
  Get<FeedRoomFrontBlockPresenter>()->Open();
  EXPECT_TRUE(block->ActiveSelf());
  Get<FeedRoomFrontBlockPresenter>()->Close();
  EXPECT_FALSE(block->ActiveSelf());
}

TEST(CandyExtraIntimacyCalculator, RoundsTheBonusHalfToEvenAndGivesNothingWithoutRounds) {
  struct Row {
    int rounds;
    int amount;
    float share;
    int bonus;
  };
  const Row rows[] = {{1, 7, 0.5f, 4}, {1, 7, 0.3f, 2}, {1, 5, 0.5f, 2}, {1, -5, 0.5f, -2}, {0, 7, 0.5f, 0}};
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  for (const Row& row : rows) {
    auto candy = std::make_shared<BigIntimacyCandyPresenter>(
        std::make_shared<GamblingItemRoundPresenter>(), nullptr, std::make_shared<QuietCandyEffect>(),
        std::make_shared<SlotGameTest::RecordingLittleGameCatPresenter>(recorder));
    candy->Execute(Candy(row.rounds, row.share));
    CandyExtraIntimacyCalculator calculator(candy);
    EXPECT_EQ(calculator.GetCandyIntimacy(row.amount), row.bonus) << row.amount << " x " << row.share;
    EXPECT_EQ(calculator.IsCandyEffectActivation(), row.rounds > 0);
  }
}

TEST_F(SlotGameLeave, TheLevelUpSkipStopsThePanelThenSkipsAndShowsTheExit) {
  // The cat entered at its level with some intimacy and gained enough for a level.
  auto before = Get<GameLogic::RewardSystem::BeforeStatementPetStateHolder>();
  auto model = Get<GameLogic::PetRoomSystem::IPetRoomModel>()->GetCurrentPetModel();
  ASSERT_NE(model, nullptr);
  const int level = model->GetLevel();
  before->SetPetState(level, 0);
  before->SetIncreasePetIntimacy(model->GetUpgradeLevelAmountOfSettingIndex(level - 1));
  auto panel = Get<GameLogic::RewardSystem::PetLevelUpPanelPresenter>();
  panel->SetTotalIncreasedIntimacy(before->GetIncreasePetIntimacy());
  Rt().FindAny("GameCheckOutView")->SetActive(true);
  panel->Open();
  panel->Start();
  Tick(30);
  ASSERT_TRUE(Shown("PetLevelUpPanelView/skipBtn_"));
  ASSERT_EQ(Click("PetLevelUpPanelView/skipBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_TRUE(Shown("PetLevelUpPanelView/exitBtn_"));
  EXPECT_FALSE(Shown("PetLevelUpPanelView/skipBtn_"));
  EXPECT_EQ(
      Rt().FindAny("PetLevelProgressBarView/currentLevel_")->GetComponent<Engine::UI::Text>()->GetText(),
      "Lv" + std::to_string(level + 1));
  // The bar stays where the skip left it.
  Tick(120);
  EXPECT_EQ(Get<GameLogic::RewardSystem::PetLevelProgressCountDownAnimator>()->GetRemain(),
            before->GetIncreasePetIntimacy());
}

}  // namespace
}  // namespace SlotGameTest
