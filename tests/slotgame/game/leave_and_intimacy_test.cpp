// Leaving the slot game (the exit flow's order, the tutorial's reset, the state after leaving), the set-up
// and frame order of the game's procedure, the gambling controls' wiring, and the intimacy of a lamp.
#include "achievements/achievement_status.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "petroom/pet_room_stand_ins.h"
#include "rewards/reward_initializers.h"
#include "rewards/views/reward_stand_ins.h"
#include "slot_game_rig.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/magnification_board.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/game/leave_game.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/items/item_stand_ins.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/views/slot_game_stand_ins.h"
#include "ui/items/item_views.h"

namespace SlotGameTest {
namespace {

// The account request of the exit flow, answered (or not) when the test says.
class ScriptedAccountStep : public GameNetwork::GetAccountInfoQueueCommand {
 public:
  explicit ScriptedAccountStep(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : GetAccountInfoQueueCommand(nullptr, nullptr), recorder_(std::move(recorder)) {}
  void ExecuteCommand() override { recorder_->Record("GetAccountInfo"); }
  void Answer() { End_(); }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
};

struct SlotGameLeave : SlotGameRig {
  // The game's reset facade with the account step scripted; the pet-room step as the leave setter sets it.
  std::shared_ptr<ResetLittlePirrinGameFacade> ScriptedFacade() {
    step = std::make_shared<ScriptedAccountStep>(recorder);
    auto command = std::make_shared<SendLeaveGameProtocolCommand>(
        Get<GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger>(), step);
    auto facade = std::make_shared<ResetLittlePirrinGameFacade>(
        Machine(), Get<GameLogic::AnimationSystem::AnimatorResetCommand>(),
        Get<GameUI::IntimacyUIPresenter>(), Get<BetAmountHandler>(), Get<GamblingStartPresenter>(),
        Get<AutoPlayPresenter>(), Get<BlockadeStartPresenter>(),
        Get<GameLogic::RewardSystem::StatementPresenter>(), Get<TrainAwardAccumulatedData>(),
        Get<ItemPresentersHandler>(), Get<GameCurrencyDisplayer>(), Get<LittlePirrinManualDetailPresenter>(),
        Get<GameNetwork::GameCurrencyNumberWriter>(), command);
    leaveSetter = std::make_shared<LeaveLittlePirrinGameSetter>(
        facade, Get<GameLogic::PetRoomSystem::DisplayPetRoomFacade>(),
        Get<GameLogic::RewardSystem::SeasonPassFacade>());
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
    Tick(1);
    for (int slot = 0; slot < 9; ++slot) BetOn(slot);
  }
  std::shared_ptr<ScriptedAccountStep> step;
  std::shared_ptr<LeaveLittlePirrinGameSetter> leaveSetter;
};

const Strings kResetCalls = {"AnimatorResetCommand",
                             "AutoPlayPresenter.CloseAllButtons",
                             "GamblingStartPresenter.Hide",
                             "BlockadeStartPresenter.Show",
                             "StatementPresenter",
                             "TrainAwardAccumulatedData",
                             "ItemPresentersHandler.Close",
                             "GameCurrencyDisplayer.EnterPetRoom",
                             "DisplayPetRoomFacade",
                             "SeasonPassFacade",
                             "CheckAchievementStatusCommandTrigger",
                             "GetAccountInfo"};

TEST_F(SlotGameLeave, TheExitFlowRefreshesTheAccountThenResetsShowsThePetRoomAndOnlyThenChecksAchievements) {
  PlayARound();
  auto facade = ScriptedFacade();
  recorder->Clear();
  facade->ExecuteExitLittlePirrinGameFlow();
  EXPECT_EQ(CallsOf(kResetCalls), Strings{"GetAccountInfo"});
  EXPECT_EQ(State(), "BetState");  // no answer yet: nothing is reset
  step->Answer();
  EXPECT_EQ(CallsOf(kResetCalls),
            (Strings{"GetAccountInfo", "AutoPlayPresenter.CloseAllButtons", "GamblingStartPresenter.Hide",
                     "BlockadeStartPresenter.Show", "StatementPresenter.Init",
                     "StatementPresenter.SetActive(false)", "TrainAwardAccumulatedData.Init",
                     "ItemPresentersHandler.Close", "GameCurrencyDisplayer.EnterPetRoom",
                     "DisplayPetRoomFacade.ShowPetRoom", "SeasonPassFacade.InitializeSeasonPassInfoHint",
                     "CheckAchievementStatusCommandTrigger.Request"}));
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
  recorder->Clear();
  step->Answer();
  EXPECT_EQ(State(), "InitState");
  EXPECT_EQ(Get<BetNumberPresenter>()->GetTotalBetCount(), 0);
  EXPECT_EQ(CallsOf({"DisplayPetRoomFacade"}), Strings{"DisplayPetRoomFacade.ShowPetRoom"});
}

TEST_F(SlotGameLeave, TheTutorialsResetShowsThePetRoomWithoutAskingTheServer) {
  PlayARound();
  recorder->Clear();
  Get<ResetLittlePirrinGameFacade>()->ResetGameStateAfterLeaveLittlePirrinGame();
  EXPECT_EQ(State(), "InitState");
  EXPECT_EQ(CallsOf({"DisplayPetRoomFacade", "SeasonPassFacade", "CheckAchievementStatusCommandTrigger"}),
            (Strings{"DisplayPetRoomFacade.ShowPetRoom", "SeasonPassFacade.InitializeSeasonPassInfoHint"}));
  // Entering again starts betting from the waiting state.
  Enter(1000);
  EXPECT_EQ(State(), "BetState");
  EXPECT_EQ(Get<BetNumberPresenter>()->GetTotalBetCount(), 0);
}

TEST_F(SlotGameLeave, TheProcedureSetsUpInItsOrderAndTicksItsFourSetters) {
  recorder->Clear();
  Get<LittlePirrinGameProcedure>()->SetUp();
  EXPECT_EQ(
      CallsOf({"LittlePirrinGameCreditSetter", "ChapterQuestSetter", "GamblingFacade.SetUp",
               "BetButtonsPresenter.SetUp", "FeedingSequenceHandler.SetUp", "FeedingAwardFacade.SetUp",
               "LittleGameCatPresenter.SetUp", "WheelLampSpriteSetter", "ItemInfoBagUISetter",
               "LampAnimatorSetter", "LampSetter", "MenuPresenterSetter", "ItemEffectPresenterSetter",
               "PetLevelUpPanelPresenter", "LittlePirrinGameManualSetter",
               "LittlePirrinGameLeaveGameSetter"}),
      (Strings{"LittlePirrinGameCreditSetter.SetUp", "ChapterQuestSetter.SetUp", "GamblingFacade.SetUp",
               "BetButtonsPresenter.SetUp", "FeedingSequenceHandler.SetUp", "FeedingAwardFacade.SetUp",
               "LittleGameCatPresenter.SetUp", "WheelLampSpriteSetter.SetUp", "ItemInfoBagUISetter.SetUp",
               "LampAnimatorSetter.SetUp", "LampSetter.SetUp", "MenuPresenterSetter.SetUp",
               "ItemEffectPresenterSetter.SetUp", "PetLevelUpPanelPresenter.SetUp",
               "LittlePirrinGameManualSetter.SetUp", "LittlePirrinGameLeaveGameSetter.SetUp"}));
  recorder->Clear();
  Get<LittlePirrinGameProcedure>()->OnUpdate(0.5f);
  EXPECT_EQ(recorder->Calls(),
            (Strings{"AutoPlayPresenter.OnUpdate(0.5)", "BetButtonsPresenter.OnUpdate(0.5)",
                     "GameMagnificationView.OnUpdate(0.5)", "CreditNotEnoughPresenter.OnUpdate(0.5)",
                     "LampSetter.OnUpdate(0.5)", "PetLevelUpPanelPresenter.OnUpdate(0.5)"}));
}

TEST_F(SlotGameLeave, EachGamblingControlForwardsToItsHandler) {
  Enter(5);
  struct Row {
    std::function<void(SlotGameLeave&)> press;
    Strings calls;
  };
  const Row rows[] = {
      // No bet placed: the start shows the credit-not-enough notice.
      {[](SlotGameLeave& t) { t.PressStart(); },
       {"GamblingFacade.StartDrawWheelAward", "CreditNotEnoughPresenter.Show"}},
      {[](SlotGameLeave& t) { t.Get<BetButtonsPresenter>()->Click(7); },
       {"GamblingFacade.IncreaseOneBet(7)"}},
      {[](SlotGameLeave& t) { t.Get<AutoPlayPresenter>()->ClickAutoPlay(); },
       {"GamblingFacade.PrepareForStartAutoPlay"}},
      {[](SlotGameLeave& t) { t.Get<AutoPlayPresenter>()->ClickCancel(); },
       {"GamblingFacade.InitializeGamblingButtons", "GamblingFacade.PlayStopAutoPlayButtonClickSound"}},
      {[](SlotGameLeave& t) { t.Get<AutoPlayPresenter>()->InvokeCreditNotEnough(); },
       {"GamblingFacade.CreditNoEnoughEvent"}},
      {[](SlotGameLeave& t) { t.Get<AutoPlayPresenter>()->InvokeOwnedCreditSmallerThenBetCredit(); },
       {"GamblingFacade.CreditNoEnoughEvent"}},
      {[](SlotGameLeave& t) { t.Get<AutoPlayPresenter>()->InvokeBetNumberEmptyEvent(); },
       {"PleaseBetTipPresenter.Show"}},
      {[](SlotGameLeave& t) { t.Get<BlockadeStartPresenter>()->Click(); }, {"PleaseBetTipPresenter.Show"}},
      {[](SlotGameLeave& t) { t.Get<ResetAllPresenter>()->Click(); }, {"GamblingFacade.ResetAllBets"}},
      // A raise beyond the credit: the same notice.
      {[](SlotGameLeave& t) {
         for (int i = 0; i < 6; ++i) t.BetOn(0);
       },
       {"GamblingFacade.IncreaseOneBet(0)", "GamblingFacade.IncreaseOneBet(0)",
        "GamblingFacade.IncreaseOneBet(0)", "GamblingFacade.IncreaseOneBet(0)",
        "GamblingFacade.IncreaseOneBet(0)", "GamblingFacade.IncreaseOneBet(0)",
        "CreditNotEnoughPresenter.Show"}},
  };
  int index = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(index++);
    recorder->Clear();
    row.press(*this);
    EXPECT_EQ(CallsOf({"GamblingFacade", "CreditNotEnoughPresenter", "PleaseBetTipPresenter"}), row.calls);
  }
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
    candy->SetRemainSkillRounds(row.rounds);
    candy->SetAttackPercentage(row.share);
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
  auto candy = std::make_shared<BigIntimacyCandyPresenter>();
  CandyExtraIntimacyCalculator calculator(candy);
  for (const Row& row : rows) {
    candy->SetRemainSkillRounds(row.rounds);
    candy->SetAttackPercentage(row.share);
    EXPECT_EQ(calculator.GetCandyIntimacy(row.amount), row.bonus) << row.amount << " x " << row.share;
    EXPECT_EQ(calculator.IsCandyEffectActivation(), row.rounds > 0);
  }
}

TEST_F(SlotGameLeave, TheLevelUpSkipStopsThePanelThenSkipsAndShowsTheExit) {
  recorder->Clear();
  Get<GameLogic::RewardSystem::PetLevelUpPanelPresenter>()->Skip();
  EXPECT_EQ(recorder->Calls(),
            (Strings{"PetLevelUpPanelPresenter.Stop", "PetLevelUpPanelPresenter.CancelInvoke",
                     "LevelAwardHandler.Initialize", "SkipPetLevelUpgradeHandler.SkipLevelAwardPerformance",
                     "PetLevelUpPanelPresenter.OpenExitBtn",
                     "PetLevelUpPanelPresenter.SetPetLevelUpSkipButtonActive(false)"}));
}

}  // namespace
}  // namespace SlotGameTest
