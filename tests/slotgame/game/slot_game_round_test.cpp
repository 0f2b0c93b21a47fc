// Rounds of the slot game in the running main scene: entering, betting, the draw, the show, feeding and
// the game's two endings, with scripted lamps and explicit 60 Hz frames.
#include "engine/animation/particle_system.h"
#include "network/account/account_info.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "slot_game_rig.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/shell/feeding.h"
#include "slotgame/shell/little_game_cat.h"
#include "slotgame/shell/little_game_dialogs.h"
#include "slotgame/shell/little_pirrin_game_leave_game_facade.h"
#include "slotgame/shell/little_pirrin_game_not_meet_observer.h"

namespace SlotGameTest {
namespace {

struct SlotGameRound : SlotGameRig {
  // The once-per-game intimacy limit in force.
  int Limit() { return Get<GameLogic::GameSystem::LittleGameMaxIntimacySetting>()->MaxIntimacyInOnceGame; }
  // The game's score so far, on one lamp of the award-record order.
  void AddGameScore(std::size_t lamp, int score) {
    std::vector<int> scores(14, 0);
    scores[lamp] = score;
    Get<GameLogic::AchievementSystem::FeedAwardScoreRecorder>()->IncreaseAwardScore(scores);
  }
  int Credit() { return Get<LittlePirrinGameCreditPresenter>()->GetCurrentCredits(); }
  void BetAll() {
    for (int slot = 0; slot < 9; ++slot) BetOn(slot);
  }
  // A won round up to the moment its lamp reaches the cat: all nine slots bet, the show ended.
  void PlayWonRound() {
    BetAll();
    PressStart();
    EndShow();
    for (int frame = 0; frame < 600 && Gained() == 0; ++frame) Frames(1);
  }
  // Entering as the rig does; the game's two not-meet events are noted on their way to the endings.
  void Enter(int credits) {
    SlotGameRig::Enter(credits);
    auto observer = Get<LittlePirrinGameNotMeetToPlayConditionsObserver>();
    auto leave = Get<LittlePirrinGameLeaveGameFacade>();
    auto calls = recorder;
    creditEvent = observer->RegisterCreditNotEnoughOneBetEvent([calls, leave] {
      calls->Record("LittlePirrinGameNotMeetToPlayConditionsObserver.GameCreditNotEnoughOneBetEvent");
      leave->ShowContinueGameDialog();
    });
    intimacyEvent = observer->RegisterIntimacyMoreThanMaxValueInOnceGame([calls, leave] {
      calls->Record("LittlePirrinGameNotMeetToPlayConditionsObserver.IntimacyMoreThanMaxValueInOnceGame");
      leave->ShowMandatoryEndDialog();
    });
  }
  int Count(const std::string& call) {
    int n = 0;
    for (const auto& each : recorder->Calls()) n += each == call;
    return n;
  }
  Engine::Subscription creditEvent;
  Engine::Subscription intimacyEvent;
};

TEST_F(SlotGameRound, BeforeEnteringTheGameWaitsHiddenWhileItsFramesRun) {
  EXPECT_EQ(State(), "InitState");
  Tick(30);
  Frames(5);
  EXPECT_EQ(State(), "InitState");
  EXPECT_FALSE(Rt().FindAny("LittlePirrinGameObject")->ActiveSelf());
}

TEST_F(SlotGameRound, EnteringEnablesBettingAndHandsOverTheLevelBeforeTheCreditAndRatioAreSet) {
  recorder->Clear();
  Get<LittlePirrinGameInformationLoadEndObserver>()->LoadComplete();
  Get<LittlePirrinGameFacade>()->StartGame();
  EXPECT_EQ(State(), "BetState");
  EXPECT_TRUE(Rt().FindAny("LittlePirrinGameObject")->ActiveSelf());
  // The cat's level at entry picks its boxes (level 0, never handed over, has none).
  EXPECT_EQ(Get<GameLogic::RewardSystem::TreasureBoxAwardDrawer>()->GetTreasureBox().size(), 3u);
  // The game's credit is the account's coins; the start button shows and auto play is off.
  EXPECT_EQ(Credit(), Get<GameNetwork::AccountInfo>()->CurrentCredits);
  EXPECT_TRUE(Shown("GamblingStartView"));
  EXPECT_FALSE(Get<AutoPlayPresenter>()->IsAutoPlayActive());
  Get<LittlePirrinGameCreditPresenter>()->SetEnterFeedRoomCredits(10);
  BetOn(4);
  EXPECT_EQ(Get<BetNumberPresenter>()->GetBetByIndex(4), 1);
}

TEST_F(SlotGameRound, AWonRoundGoesThroughEveryStateAndFeedsEachLampsIntimacy) {
  Script({LampEnum::Apple});
  Enter(1000);
  UseCheese(1);
  recorder->Clear();
  BetAll();
  EXPECT_EQ(Get<BetNumberPresenter>()->GetTotalBetCount(), 9);
  PressStart();
  EXPECT_EQ(State(), "AnimatorState");
  EXPECT_EQ(Credit(), 991);
  const int score = DrawnScore();
  ASSERT_GT(score, 0);
  // The round's lamp and score are recorded before the show (the apple's award-record index is 1).
  EXPECT_EQ(Get<GameLogic::AchievementSystem::FeedAwardCountRecorder>()->GetAwardAmounts()[1], 1);
  EXPECT_EQ(Get<GameLogic::AchievementSystem::FeedAwardScoreRecorder>()->GetTotalAwardScore(), score);
  // The controls are off while the draw plays.
  BetOn(0);
  EXPECT_EQ(Get<BetNumberPresenter>()->GetTotalBetCount(), 9);
  Tick(10);  // the show plays on
  EXPECT_EQ(State(), "AnimatorState");
  EndShow();
  EXPECT_EQ(State(), "PlayerState");
  EXPECT_TRUE(CheeseSparkles()) << "the cheese lasts the round";
  EXPECT_EQ(Gained(), 0);
  // The lamp flies to the cat; its arrival gives the intimacy and plays the heart.
  int frames = 0;
  for (; frames < 600 && Gained() == 0; ++frames) Tick(1);
  EXPECT_GT(frames, 1);
  EXPECT_EQ(Gained(), score);
  EXPECT_TRUE(Rt().FindAny("catHeartEffect_")->GetComponent<Engine::ParticleSystem>()->IsPlaying());
  // Once the cat has eaten, betting is open again, the last round's bets kept.
  EXPECT_GE(TickUntil("BetState"), 0);
  EXPECT_FALSE(CheeseSparkles()) << "its one round ended as the player state was left";
  BetOn(0);
  EXPECT_EQ(Get<BetNumberPresenter>()->GetTotalBetCount(), 10);
}

TEST_F(SlotGameRound, AtTheLimitWithTooLittleCreditTooOnlyTheMandatoryEndShowsOnceTheCatHasEaten) {
  Script({LampEnum::Apple});
  AddGameScore(0, Limit());
  Enter(9);
  UseCheese(1);
  recorder->Clear();
  PlayWonRound();
  EXPECT_EQ(Credit(), 0);
  EXPECT_EQ(State(), "PlayerState");  // waits for the cat to finish eating
  EXPECT_GT(TickUntil("InitState"), 0);
  EXPECT_EQ(CallsOf({"LittlePirrinGameNotMeetToPlayConditionsObserver"}),
            (Strings{"LittlePirrinGameNotMeetToPlayConditionsObserver.IntimacyMoreThanMaxValueInOnceGame"}));
  EXPECT_FALSE(CheeseSparkles()) << "the round was counted as it ended";
  EXPECT_TRUE(Shown("GamblingStartView"));  // the panel is back to its entering look
  EXPECT_FALSE(Get<AutoPlayPresenter>()->IsAutoPlayActive());
  // Later ends of the cat's animations run no handler again.
  Get<LittleGameCatPresenter>()->PlayEatFruitAnim();
  Tick(300);
  EXPECT_EQ(Count("LittlePirrinGameNotMeetToPlayConditionsObserver.IntimacyMoreThanMaxValueInOnceGame"), 1);
  EXPECT_EQ(State(), "InitState");
}

TEST_F(SlotGameRound, ReachingTheLimitExactlyEndsTheGame) {
  Script({LampEnum::Apple});
  AddGameScore(3, Limit());
  Enter(1000);
  PlayWonRound();
  EXPECT_GE(TickUntil("InitState"), 0);
  EXPECT_EQ(Count("LittlePirrinGameNotMeetToPlayConditionsObserver.IntimacyMoreThanMaxValueInOnceGame"), 1);
}

TEST_F(SlotGameRound, CreditBelowOneRatioAfterAFeedOpensTheContinueDialogAndABuyPlaysOn) {
  Script({LampEnum::Apple});
  Enter(9);
  recorder->Clear();
  PlayWonRound();
  EXPECT_GE(TickUntil("InitState"), 0);
  EXPECT_EQ(CallsOf({"LittlePirrinGameNotMeetToPlayConditionsObserver"}),
            (Strings{"LittlePirrinGameNotMeetToPlayConditionsObserver.GameCreditNotEnoughOneBetEvent"}));
  Get<LittlePirrinGameCreditPresenter>()->SetEnterFeedRoomCredits(500);
  Get<LittlePirrinGameAddCreditToContinueObserver>()->AddCreditToContinueEvent();
  EXPECT_EQ(State(), "BetState");
}

TEST_F(SlotGameRound, CreditEqualToTheRatioIsEnoughForAnotherRound) {
  Script({LampEnum::Apple});
  Enter(10);  // nine staked, one left: the ratio is 1
  PlayWonRound();
  EXPECT_EQ(Credit(), 1);
  EXPECT_GE(TickUntil("BetState"), 0);
}
// Bets on slot 0 only: the scripted Apple wins nothing.
TEST_F(SlotGameRound, ANoWinRoundWithEnoughCreditBetsAgainAtOnceEvenAtTheLimit) {
  Script({LampEnum::Apple});
  AddGameScore(0, Limit());
  Enter(1000);
  BetOn(0);
  PressStart();
  ASSERT_EQ(DrawnScore(), 0);
  recorder->Clear();
  EndShow();
  EXPECT_EQ(State(), "BetState");  // the not-eat animation plays on while the player bets
  EXPECT_EQ(Gained(), 0);
  EXPECT_EQ(CallsOf({"LittlePirrinGameNotMeetToPlayConditionsObserver"}), Strings{});
  BetOn(0);
  EXPECT_EQ(Get<BetNumberPresenter>()->GetBetByIndex(0), 2);
  Tick(120);
  EXPECT_EQ(State(), "BetState");
}

TEST_F(SlotGameRound, ANoWinRoundWithoutCreditForOneRatioEndsWhenTheNotEatAnimationEnds) {
  Script({LampEnum::Apple});
  Enter(1);
  UseCheese(1);
  BetOn(0);
  PressStart();
  recorder->Clear();
  EndShow();
  EXPECT_EQ(State(), "PlayerState");
  // The not-eat animation lasts 1.5 s.
  const int frames = TickUntil("InitState");
  EXPECT_GE(frames, 88);
  EXPECT_LE(frames, 92);
  EXPECT_EQ(CallsOf({"LittlePirrinGameNotMeetToPlayConditionsObserver"}),
            (Strings{"LittlePirrinGameNotMeetToPlayConditionsObserver.GameCreditNotEnoughOneBetEvent"}));
  EXPECT_FALSE(CheeseSparkles()) << "the round was counted as it ended";
  EXPECT_TRUE(Shown("GamblingStartView"));
  Get<LittleGameCatPresenter>()->PlayNotEatAnim();
  Tick(180);
  EXPECT_EQ(Count("LittlePirrinGameNotMeetToPlayConditionsObserver.GameCreditNotEnoughOneBetEvent"), 1);
}

}  // namespace
}  // namespace SlotGameTest
