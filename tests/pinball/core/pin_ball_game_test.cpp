// The pin-ball game's spine on a scripted table: the shot rule, coins and ratio, the score limit, the
// result, leaving and the continue question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "pinball/core/credit.h"
#include "pinball/core/player_control.h"
#include "pinball/core/score.h"
#include "pinball/core/shoot_ball_procedure.h"
#include "pinball/cups/cup_group.h"
#include "pinball/cups/payout_steering.h"
#include "pinball/luckygame/items.h"
#include "pinball/luckygame/lucky_game.h"
#include "pinball/luckygame/rainbow_shoot.h"
#include "pinball/pin_ball_game_rig.h"

namespace {

using PinBallTest::PinBallGameRig;
namespace PinBall = GameLogic::PinBall;
using Cup = PinBall::CupData;

Cup ScoreCup(int score) { return Cup{4, Cup::Type::SCORE, score}; }

int Credit(PinBallGameRig& rig) { return rig.Get<PinBall::CreditPresenter>()->GetRemainCredits(); }
int Score(PinBallGameRig& rig) { return rig.Get<PinBall::ScorePresenter>()->GetScore(); }

// One press of the shoot button, as the screen's button does.
void Press(PinBallGameRig& rig) {
  // Goes through the view, whereas most tests call the loop's ShotBall directly.
  rig.runtime.Find("PlayerControlView")->GetComponent<PinBall::PlayerControlView>()->TriggerShootButton();
}

TEST(PinBallGameLoop, AShotIsBoughtAtTheRatioThenTheGameIsReadyAfterTheBallThePauseAndTheNewRow) {
  PinBallGameRig rig;
  rig.Start(3000, 1000.0f);
  // A script entry is the cup, the frame the ball drops into it and the frame the ball is back;
  // std::nullopt in place of the cup is a ball that hits none.
  rig.table->SetScript({{ScoreCup(5), 1, 3}});
  ASSERT_TRUE(rig.loop->IsReadyToShoot());
  Press(rig);
  EXPECT_EQ(Credit(rig), 2000);
  EXPECT_FALSE(rig.loop->IsReadyToShoot());
  EXPECT_FALSE(rig.Get<PinBall::PlayerControlPresenter>()->IsShootEnabled());
  rig.Frames(3);  // in the cup at frame 1, back at frame 3: the pause starts
  // The cup's 5 times the ratio of 1000.
  EXPECT_EQ(Score(rig), 5000);
  // The button and the loop's readiness are two separate states: the button comes back with the
  // ball, while the loop still has the pause and the new row ahead of it.
  EXPECT_TRUE(rig.Get<PinBall::PlayerControlPresenter>()->IsShootEnabled());
  EXPECT_FALSE(rig.loop->IsReadyToShoot());
  // The pause takes sixty frames, so after 59 the loop has to be waiting still; the next single
  // frame ends it.
  rig.Frames(59);
  EXPECT_FALSE(rig.loop->IsReadyToShoot());
  rig.Frame();  // the pause is over: the cups are rearranged for a second
  EXPECT_FALSE(rig.loop->IsReadyToShoot());
  EXPECT_TRUE(rig.Get<PinBall::CupGroupPresenter>()->IsCupRearranging());
  rig.Frames(59);
  EXPECT_FALSE(rig.loop->IsReadyToShoot());
  EXPECT_TRUE(rig.UntilReady(2));  // sixty frames of a sixtieth add up to a hair under a second
  EXPECT_EQ(rig.Get<PinBall::PayoutRecorder>()->GetTotalShotCount(), 1);
  // Coins are recorded per shot before the ratio, so this is 1 although 1000 credits were spent.
  EXPECT_EQ(rig.Get<PinBall::PayoutRecorder>()->GetTotalCoinCount(), 1);
}

// The rule by the game's state: what a press costs and whether a ball goes out.
TEST(PinBallGameLoop, TheShotRuleByState) {
  struct Case {
    const char* name;
    int credits;
    // Handed to the rig as the score limit; the huge value keeps the limit out of the cases that
    // are about something else.
    int maxIntimacy;
    int scoreBefore;
    bool ballOnTable;  // the last shot's ball is still out
    bool rainbow;      // the rainbow shoot is ready for its burst
    // Includes the price of the earlier shot where ballOnTable is set: 10 - 2 = 8, and the refused
    // second press takes nothing more.
    int creditsAfter;
    bool shot;
    bool limitDialog;
  };
  // At a ratio of 2 a paid shot takes 10 to 8. The limit is compared strictly: a score of 100
  // against a limit of 100 still shoots, 101 opens the dialog and charges nothing. The rainbow
  // shoot passes both checks, with 1 credit and a score of 101.
  const std::vector<Case> cases = {
      {"paid", 10, 1'000'000'000, 0, false, false, 8, true, false},
      {"not ready", 10, 1'000'000'000, 0, true, false, 8, false, false},
      {"unpaid", 1, 1'000'000'000, 0, false, false, 1, false, false},
      {"limit equal", 10, 100, 100, false, false, 8, true, false},
      {"limit above", 10, 100, 101, false, false, 10, false, true},
      {"rainbow: free, unpaid and above the limit", 1, 100, 101, false, true, 1, true, false},
  };
  for (const Case& c : cases) {
    PinBallGameRig rig(c.maxIntimacy);
    rig.Start(c.credits, 2.0f);
    // The ball stays out for 100 frames and hits no cup, so it is still on the table when the next
    // press comes and leaves the score alone.
    rig.table->SetScript({{std::nullopt, 1, 100}});
    rig.Get<PinBall::ScoreModel>()->SetScore(c.scoreBefore);
    if (c.rainbow) {
      // Starts the rainbow shoot without playing for it. The loop then gives it up to 1200 frames,
      // 20 s, until both the loop and the button accept a shot.
      rig.Get<PinBall::GetBonusAwardPresenter>()->OnShowGetItemUI();
      for (int i = 0; i < 1200 && !(rig.loop->IsReadyToShoot() &&
                                    rig.Get<PinBall::PlayerControlPresenter>()->IsShootEnabled());
           ++i)
        rig.Frame();
      ASSERT_TRUE(rig.Get<PinBall::RainbowShootProcedure>()->IsRunning()) << c.name;
    }
    if (c.ballOnTable) {
      rig.loop->ShotBall();
      rig.Frame();
    }
    // Counted after the optional earlier shot, so the difference below belongs to the tested press
    // alone.
    const int live = rig.table->Live();
    rig.loop->ShotBall();
    EXPECT_EQ(Credit(rig), c.creditsAfter) << c.name;
    EXPECT_EQ(rig.table->Live() - live, c.shot ? 1 : 0) << c.name;
    EXPECT_EQ(rig.Shown("MandatoryEndDialogView"), c.limitDialog) << c.name;
    // Zero even where a ball has just gone out, so this count is not the number of live balls on
    // the table.
    EXPECT_EQ(rig.Get<PinBall::BallCounter>()->GetBallCount(), 0) << c.name;
  }
}

// At 2.5 a shot costs 2, but the balance has to reach 2.5. A balance of 2 is therefore refused
// although it would cover the price, while 5 pays for two shots: 5, 3, 1.
TEST(PinBallGameLoop, AFractionalRatioChargesItsIntegerPartWhileTheBalanceComparesAsAFloat) {
  PinBallGameRig rig;
  rig.Start(2, 2.5f);
  rig.loop->ShotBall();
  EXPECT_EQ(Credit(rig), 2);  // 2 < 2.5
  rig.loop->SetPlayerCredit(5);
  rig.loop->ShotBall();
  EXPECT_EQ(Credit(rig), 3);
  ASSERT_TRUE(rig.UntilReady());
  rig.loop->ShotBall();
  EXPECT_EQ(Credit(rig), 1);
  auto credit = rig.Get<PinBall::CreditPresenter>();
  // The refused first press counts neither as a ball nor as spent credits: two shots at 2 make 4.
  EXPECT_EQ(credit->GetSpendBalls(), 2);
  EXPECT_EQ(credit->GetSpendCredits(), 4);
  EXPECT_TRUE(credit->IsCreditNotEnough());
  // The frame shows the ratio and the price.
  EXPECT_EQ(rig.runtime.FindAny("FrameView/ratioText_")->GetComponent<Engine::UI::Text>()->GetText(), "2.5");
}

// The ratio 2.9 counts as 2, so the score cup pays 5 * 2 = 10, the golden cup 7 * 2 = 14 and the
// heart cup nothing. Points added as a plain number skip the ratio: 24 + 7 = 31.
TEST(PinBallGameLoop, ACupScoreIsMultipliedByTheTruncatedRatioAndPaidInPointsAreNot) {
  PinBallGameRig rig;
  rig.Start(100, 2.9f);
  rig.table->SetScript(
      {{ScoreCup(5), 1, 2}, {Cup{2, Cup::Type::BIG_PRIZE, 7}, 1, 2}, {Cup{3, Cup::Type::Heart, 0}, 1, 2}});
  // Each shot uses up one script entry, so every ball has to be back and the loop ready before the
  // next shot.
  for (int shot = 0; shot < 3; ++shot) {
    rig.loop->ShotBall();
    ASSERT_TRUE(rig.UntilReady());
  }
  EXPECT_EQ(Score(rig), 10 + 14);
  rig.Get<PinBall::ScoreModel>()->AddScore(7);
  EXPECT_EQ(Score(rig), 31);
  // The recorder keeps the points before the ratio, 19 here, where the score shown to the player
  // is 31.
  EXPECT_EQ(rig.Get<PinBall::PayoutRecorder>()->GetTotalScore(), 5 + 7 + 7);
  EXPECT_EQ(rig.runtime.FindAny("ScoreView")->GetComponent<PinBall::ScoreView>()->GetTicketNumber(), 31);
}

TEST(ScoreModel, TheTotalSaturatesAndTheDisplayShowsItsLargestNumber) {
  PinBallGameRig rig;
  rig.Start(100, 1000.0f);
  auto model = rig.Get<PinBall::ScoreModel>();
  model->SetScore(2'147'000'000);
  // The sum would be 2,152,000,000, past the largest 32-bit int, so the total stops at
  // 2,147,483,647 instead of wrapping to a negative score. The view has a lower cap of its own,
  // nine nines.
  model->AddScore(Cup{0, Cup::Type::SCORE, 5000});  // 5,000,000 more
  EXPECT_EQ(model->GetConvertedTotalScore(), 2'147'483'647);
  EXPECT_EQ(rig.runtime.FindAny("ScoreView")->GetComponent<PinBall::ScoreView>()->GetTicketNumber(),
            999'999'999);
}

TEST(PinBallGameLoop, TheResultHoldsTheValuesFromBeforeTheResetAndGoesToAnalyticsAndTheListener) {
  PinBallGameRig rig;
  rig.Start(20, 2.5f);
  rig.table->SetScript({{Cup{1, Cup::Type::BIG_PRIZE, 4}, 1, 2}, {Cup{3, Cup::Type::Heart, 0}, 1, 2}});
  for (int shot = 0; shot < 2; ++shot) {
    rig.loop->ShotBall();
    // Waiting for the loop matters after the last shot too, since the leave button does nothing
    // during a shot.
    ASSERT_TRUE(rig.UntilReady());
  }
  // From here on the recorder holds only what leaving the game causes.
  rig.recorder->Clear();
  rig.runtime.Find("FrameView")->GetComponent<PinBall::FrameView>()->TriggerLeaveGame();
  EXPECT_TRUE(rig.Shown("LeaveGameDialogView"));
  // The open dialog stops game time, but its buttons still react without a frame being run.
  EXPECT_EQ(rig.runtime.GetTime().TimeScale(), 0.0f);
  ASSERT_EQ(rig.runtime.Extension<Engine::UI::EventSystem>().Click("LeaveGameDialogView/yesButton_"),
            Engine::UI::ClickResult::Clicked);
  ASSERT_EQ(rig.left.size(), 1u);
  const PinBall::GameResult& result = rig.left[0];
  EXPECT_FLOAT_EQ(result.Ratio, 2.5f);
  // Two shots at int(2.5) = 2 spend 4 of the 20 credits and leave 16; the golden cup's 4 points
  // times 2 win 8. The heart cup adds no score but is the one counted in FishCupCount.
  EXPECT_EQ(result.SpendBalls, 2);
  EXPECT_EQ(result.SpendCredits, 4);
  EXPECT_EQ(result.RemainCredits, 16);
  EXPECT_EQ(result.WinScore, 8);
  EXPECT_EQ(result.GoldenCupCount, 1);
  EXPECT_EQ(result.FishCupCount, 1);
  EXPECT_NE(
      std::find(rig.recorder->Calls().begin(), rig.recorder->Calls().end(), "LittleGameResult(1,2.5,4,16,8)"),
      rig.recorder->Calls().end());
  // Everything was reset after the result was read, and the table is hidden.
  EXPECT_EQ(Credit(rig), 0);
  EXPECT_EQ(Score(rig), 0);
  EXPECT_FALSE(rig.loop->IsStarted());
  EXPECT_FALSE(rig.Shown("PinBallSceneBuilder"));
  EXPECT_FALSE(rig.Shown("LeaveGameDialogView"));
  EXPECT_EQ(rig.runtime.GetTime().TimeScale(), 1.0f);
}

// The same trigger is tried twice: with the ball still out it is ignored, and once the loop is
// ready it opens the dialog. Answering no closes the dialog, keeps the game started and sends no
// result to the listener.
TEST(PinBallGameLoop, TheLeaveDialogsNoStaysAndTheLeaveButtonIsDeadDuringAShot) {
  PinBallGameRig rig;
  rig.Start(20, 1.0f);
  auto* frame = rig.runtime.Find("FrameView")->GetComponent<PinBall::FrameView>();
  rig.table->SetScript({{std::nullopt, 1, 5}});
  rig.loop->ShotBall();
  frame->TriggerLeaveGame();
  EXPECT_FALSE(rig.Shown("LeaveGameDialogView"));
  ASSERT_TRUE(rig.UntilReady());
  frame->TriggerLeaveGame();
  ASSERT_EQ(rig.runtime.Extension<Engine::UI::EventSystem>().Click("LeaveGameDialogView/noButton_"),
            Engine::UI::ClickResult::Clicked);
  EXPECT_FALSE(rig.Shown("LeaveGameDialogView"));
  EXPECT_TRUE(rig.runtime.GetConsole().Contains("StayInGame_"));
  EXPECT_TRUE(rig.loop->IsStarted());
  EXPECT_TRUE(rig.left.empty());
}

TEST(PinBallGameLoop, TheScoreLimitEndsTheGameThroughTheMandatoryDialog) {
  // The limit is 100 and the scripted cup pays 101 at a ratio of 1, so a single ball goes just
  // past it.
  PinBallGameRig rig(100);
  rig.Start(20, 1.0f);
  rig.table->SetScript({{ScoreCup(101), 1, 2}});
  // Auto shoot is on so the test can see the limit switch it off; otherwise it would go on
  // pressing and the balance would fall below 19.
  rig.Get<PinBall::PlayerControlPresenter>()->EnableAutoShoot(true);
  rig.loop->ShotBall();
  // The open dialog may keep the loop from getting ready, so its appearance also ends the wait.
  ASSERT_TRUE(rig.UntilReady() || rig.Shown("MandatoryEndDialogView"));
  EXPECT_TRUE(rig.Shown("MandatoryEndDialogView"));
  EXPECT_FALSE(rig.Get<PinBall::PlayerControlPresenter>()->IsAutoShoot());
  EXPECT_EQ(Credit(rig), 19);
  ASSERT_EQ(rig.runtime.Extension<Engine::UI::EventSystem>().Click("MandatoryEndDialogView/uiButtonView_"),
            Engine::UI::ClickResult::Clicked);
  ASSERT_EQ(rig.left.size(), 1u);
  EXPECT_EQ(rig.left[0].WinScore, 101);
  EXPECT_FALSE(rig.Shown("MandatoryEndDialogView"));
}

// The last ball's coins: after its pause, 1.5 s, then the dialog's own delay, the continue question. The
// game is ready again a second after the pause, when the new row stands.
TEST(PinBallGameLoop, SpentCoinsAskToContinueAfterBothDelays) {
  PinBallGameRig rig;
  rig.Start(1, 1.0f);
  // Switched on to show that running out of coins turns it off again.
  rig.Get<PinBall::PlayerControlPresenter>()->EnableAutoShoot(true);
  rig.loop->ShotBall();
  ASSERT_TRUE(rig.UntilReady());
  EXPECT_FALSE(rig.Get<PinBall::PlayerControlPresenter>()->IsAutoShoot());
  const float delay =
      rig.Get<GameLogic::GameSystem::ContinueGameDialogSetting>()->delayShowContinueGameDialogTime_;
  // Counted from the end of the pause, less the 60 frames of the new row that UntilReady has
  // already run. With a dialog delay of 1 s, for example, that is 150 - 60 = 90 frames.
  const int frames = static_cast<int>((1.5f + delay) * 60.0f) - 60;
  // Checking three frames before and three frames after the expected moment leaves room for the
  // rounding of summed frame times.
  rig.Frames(frames - 3);
  EXPECT_FALSE(rig.Shown("ContinueGameDialogView"));
  rig.Frames(6);
  EXPECT_TRUE(rig.Shown("ContinueGameDialogView"));
  // Its store button opens the store; a purchase there sets the balance and closes the question.
  ASSERT_EQ(rig.runtime.Extension<Engine::UI::EventSystem>().Click("ContinueGameDialogView/addCreditButton_"),
            Engine::UI::ClickResult::Clicked);
  rig.store->Purchase(1000);
  // The 1000 bought less the one coin this game had already spent, which is the number passed to
  // Store.SetGameSpendCoin.
  EXPECT_EQ(Credit(rig), 999);
  EXPECT_FALSE(rig.Shown("ContinueGameDialogView"));
  const auto& calls = rig.recorder->Calls();
  for (const char* call : {"Store.SetGameSpendCoin(1)", "Store.ShowStore"})
    EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
}

TEST(PinBallGameLoop, TheContinueQuestionsLeaveEndsTheGame) {
  PinBallGameRig rig;
  rig.Start(1, 1.0f);
  rig.loop->ShotBall();
  ASSERT_TRUE(rig.UntilReady());
  // Ten seconds, enough for both delays to run out.
  rig.Frames(600);
  ASSERT_TRUE(rig.Shown("ContinueGameDialogView"));
  ASSERT_EQ(rig.runtime.Extension<Engine::UI::EventSystem>().Click("ContinueGameDialogView/leaveButton_"),
            Engine::UI::ClickResult::Clicked);
  ASSERT_EQ(rig.left.size(), 1u);
  EXPECT_EQ(rig.left[0].SpendCredits, 1);
  EXPECT_FALSE(rig.Shown("ContinueGameDialogView"));
}

// Left before the question showed, at either delay: it never opens later, in the room or the next game.
TEST(PinBallGameLoop, APendingContinueQuestionNeverOpensAfterTheGameWasLeft) {
  // UntilReady returns about a second after the pause, so 30 more frames come to about 1.5 s,
  // where the first delay gives way to the second, and 120 to about 3 s, inside the dialog's own
  // delay.
  for (int framesBeforeLeaving : {30, 120}) {
    PinBallGameRig rig;
    rig.Start(1, 1.0f);
    rig.loop->ShotBall();
    ASSERT_TRUE(rig.UntilReady());
    rig.Frames(framesBeforeLeaving);
    rig.loop->ShowLeaveGameDialog();
    ASSERT_EQ(rig.runtime.Extension<Engine::UI::EventSystem>().Click("LeaveGameDialogView/yesButton_"),
              Engine::UI::ClickResult::Clicked);
    rig.Frames(600);
    EXPECT_FALSE(rig.Shown("ContinueGameDialogView")) << framesBeforeLeaving;
    // With 100 credits the new game has no reason of its own to ask, so a question showing up here
    // could only be left over from the game before.
    rig.Start(100, 1.0f);
    rig.Frames(600);
    EXPECT_FALSE(rig.Shown("ContinueGameDialogView")) << framesBeforeLeaving;
  }
}

// Every wait of the loop runs on scaled time. While the leave dialog is open, ten seconds of
// frames move neither the pause nor the question's delays, and both go on from where they stood
// once the dialog is answered with no.
TEST(PinBallGameLoop, TimeScaleZeroFreezesThePauseAndTheQuestionsDelays) {
  PinBallGameRig rig;
  rig.Start(1, 1.0f);
  rig.loop->ShotBall();
  rig.Frames(2);  // back: the pause runs
  // Called on the loop itself, the dialog opens even during the pause after a shot.
  rig.loop->ShowLeaveGameDialog();
  rig.Frames(600);
  EXPECT_FALSE(rig.loop->IsReadyToShoot());
  EXPECT_FALSE(rig.Shown("ContinueGameDialogView"));
  rig.runtime.Extension<Engine::UI::EventSystem>().Click("LeaveGameDialogView/noButton_");
  // Sixty frames of pause, sixty for the new row and one more for rounding; had the frozen frames
  // counted, the loop would have been ready earlier.
  ASSERT_TRUE(rig.UntilReady(121));
  rig.Frames(600);
  EXPECT_TRUE(rig.Shown("ContinueGameDialogView"));
}

TEST(PinBallGameLoop, TheSpaceKeyAndAutoShootPressTheButtonOnlyWhileShootingIsOn) {
  PinBallGameRig rig;
  rig.Start(100, 1.0f);
  auto& input = rig.runtime.GetInput();
  input.PressKey(Engine::KeyCode::Space);
  // The key is read during the frame, so it has to be down before the frame runs and is released
  // only afterwards.
  rig.Frame();
  input.ReleaseKey(Engine::KeyCode::Space);
  EXPECT_EQ(Credit(rig), 99);
  ASSERT_TRUE(rig.UntilReady());
  rig.Get<PinBall::PlayerControlPresenter>()->EnableShoot(false);
  rig.Get<PinBall::PlayerControlPresenter>()->EnableAutoShoot(true);
  // Two seconds of auto shoot with shooting off leave the balance at 99: auto shoot presses the
  // button but does not get past its being disabled.
  rig.Frames(120);
  EXPECT_EQ(Credit(rig), 99);
  rig.Get<PinBall::PlayerControlPresenter>()->EnableShoot(true);
  // At about 122 frames a shot, the shots fall near frames 1, 123, 245, 367 and 489; the sixth
  // would come after frame 600, so 99 drops by five.
  rig.Frames(600);
  // A shot every two seconds: the ball's two frames, the one-second pause, then the second of the new row.
  EXPECT_EQ(Credit(rig), 94);
  // While auto shoot is on, the cancel button takes the place of the shoot button.
  EXPECT_TRUE(rig.Shown("PlayerControlView/cancelAutoShootButton_"));
  EXPECT_FALSE(rig.Shown("PlayerControlView/shootButton_"));
  EXPECT_EQ(
      rig.runtime.FindAny("PlayerControlView/autoShootText_")->GetComponent<Engine::UI::Text>()->GetText(),
      "Cancel");
}

TEST(PinBallGameFacade, TheTutorialGameStartsAtPayoutZeroAndLeavesWithoutAnalyticsOrTheLeaveEvent) {
  PinBallGameRig rig;
  // The tutorial start takes no credits or ratio, so the balance comes from the account; the one
  // shot then costs 1 of the 50.
  rig.account->CurrentCredits = 50;
  rig.facade->StartGameWithTutorial();
  EXPECT_TRUE(rig.loop->IsStarted());
  ASSERT_TRUE(rig.UntilReady());
  EXPECT_EQ(Credit(rig), 50);
  rig.facade->ShotBall();
  ASSERT_TRUE(rig.UntilReady());
  rig.recorder->Clear();
  // The result comes back as the return value, which is how the caller gets it when neither the
  // listener nor analytics is told.
  const PinBall::GameResult result = rig.facade->LeaveGameWithTutorial();
  EXPECT_EQ(result.SpendBalls, 1);
  EXPECT_EQ(result.RemainCredits, 49);
  EXPECT_TRUE(rig.left.empty());
  for (const auto& call : rig.recorder->Calls()) EXPECT_EQ(call.find("LittleGameResult"), std::string::npos);
  EXPECT_FALSE(rig.loop->IsStarted());
}

// The developers' keys, the game's and the lucky game's: in a default build none of them acts.
TEST(PinBallGameLoop, DeveloperKeysActOnlyInADeveloperBuild) {
  PinBallGameRig rig;
  rig.Start(100, 1.0f);
  auto& input = rig.runtime.GetInput();
  for (Engine::KeyCode key :
       {Engine::KeyCode::B, Engine::KeyCode::Alpha1, Engine::KeyCode::Alpha2, Engine::KeyCode::Alpha3}) {
    // Each key is down for one frame and up for the next, so that the keys are pressed one after
    // another and never together.
    input.PressKey(key);
    rig.Frame();
    input.ReleaseKey(key);
    rig.Frame();
  }
  auto items = rig.Get<PinBall::ItemManager>();
  // The three item kinds are added up, so the check below is on their total and not on which key
  // gave which item.
  const int itemShots = items->GetItemCount(PinBall::LuckyGameAward::DoubleShoot) +
                        items->GetItemCount(PinBall::LuckyGameAward::MultipleShoot) +
                        items->GetItemCount(PinBall::LuckyGameAward::Funnel);
#ifdef CATGAME_DEVELOPER_HOTKEYS
  // Between them the four keys add 2000 credits and three item shots.
  EXPECT_EQ(Credit(rig), 2100);
  EXPECT_EQ(itemShots, 3);
#else
  EXPECT_EQ(Credit(rig), 100);
  EXPECT_EQ(itemShots, 0);
#endif
}

// The coins are spent while the lucky game or the rainbow shoot is still going: the continue question
// waits for it to be over, then comes after its usual delays.
TEST(LeaveGameProcedure, TheContinueQuestionWaitsUntilTheLuckyGameIsRunOverAndTheRainbowShootHasEnded) {
  for (const char* busy : {"lucky game", "rainbow shoot"}) {
    PinBallGameRig rig;
    // One coin at a ratio of 1: the single shot below spends the whole balance, and the question
    // falls due while the lucky game or the rainbow shoot is still going.
    rig.Start(1, 1.0f);
    rig.loop->ShotBall();
    auto lucky = rig.Get<PinBall::LuckyGameProcedure>();
    auto rainbow = rig.Get<PinBall::RainbowShootProcedure>();
    if (std::string(busy) == "lucky game") {
      // One heart in each of the five cups sets the lucky game going without a ball having to
      // reach them.
      for (int cup = 0; cup < 5; ++cup) rig.Get<PinBall::LuckyGamePresenter>()->AddHeart(cup);
    } else {
      auto bonus = rig.Get<PinBall::GetBonusAwardPresenter>();
      // The award is shown and then queued by hand, which leads to the rainbow shoot without
      // winning it in a lucky game.
      bonus->OnShowGetItemUI();
      rig.Get<PinBall::LuckyGameAwardQueue>()->AddAward(bonus);
    }
    const float delay =
        rig.Get<GameLogic::GameSystem::ContinueGameDialogSetting>()->delayShowContinueGameDialogTime_;
    float time = 0.0f;
    float busyUntil = 0.0f;
    // Stays negative until the dialog shows, which both ends the loop and makes the comparison at
    // the end fail if it never does.
    float shownAt = -1.0f;
    // At most 90 s of game time, so that a question that never comes fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 60 * 90 && shownAt < 0.0f; ++frame) {
      // A rainbow shoot's burst is fired as soon as it may be.
      if (rainbow->IsRunning() && rig.loop->IsReadyToShoot() &&
          rig.Get<PinBall::PlayerControlPresenter>()->IsShootEnabled())
        rig.loop->ShotBall();
      rig.Frame();
      time += 1.0f / 60.0f;
      // Overwritten on every busy frame, so it ends up as the last moment either of the two was
      // still running.
      if (!lucky->IsLuckyGameRunOver() || rainbow->IsRunning()) busyUntil = time;
      if (rig.Shown("ContinueGameDialogView")) shownAt = time;
    }
    // An ordinary shot is over after about two seconds, so more than three proves that the
    // question really had something to wait for.
    EXPECT_GT(busyUntil, 3.0f) << busy << ": longer than the shot's pause and new row";
    // Both delays count from the end of the busy time and not from the spent coin; the tolerance
    // is six frames.
    EXPECT_NEAR(shownAt, busyUntil + 1.5f + delay, 0.1f) << busy;
  }
}

}  // namespace
