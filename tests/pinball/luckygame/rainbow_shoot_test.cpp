// The bonus pop-up and the rainbow shoot on the game's own modules and a scripted table: the pop-up's
// time alone and in the award queue, the waiting for the field's balls, the rainbow's timeline and free
// burst, its settle into the score, and what comes back afterwards.
#include "pinball/luckygame/rainbow_shoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "framework/numbers/ui_number.h"
#include "pinball/core/ball_shooter.h"
#include "pinball/core/credit.h"
#include "pinball/core/guns.h"
#include "pinball/core/player_control.h"
#include "pinball/core/score.h"
#include "pinball/core/shoot_ball_procedure.h"
#include "pinball/cups/cup_group.h"
#include "pinball/cups/cup_views.h"
#include "pinball/cups/payout_steering.h"
#include "pinball/luckygame/items.h"
#include "pinball/pin_ball_game_rig.h"

namespace {

using PinBallTest::PinBallGameRig;
namespace PinBall = GameLogic::PinBall;
using Cup = PinBall::CupData;
using PinBall::LuckyGameAward;

constexpr const char* kCanvas = "PinBallSceneBuilder/PinBallCanvas/";

void Seconds(PinBallGameRig& rig, float seconds) {
  rig.Frames(static_cast<int>(std::lround(seconds * 60.0f)));
}

// Frames until the condition holds, at most a minute; whether it does.
template <class F>
bool Until(PinBallGameRig& rig, F done) {
  for (int frame = 0; frame < 3600 && !done(); ++frame) rig.Frame();
  return done();
}

int Number(PinBallGameRig& rig, const std::string& path) {
  return rig.runtime.FindAny(kCanvas + path)->GetComponent<GameFramework::Numbers::UINumber>()->GetNumber();
}

// The state the bonus pop-up shows or blends into.
std::string BonusState(PinBallGameRig& rig) {
  auto* animator =
      rig.runtime.FindAny(std::string(kCanvas) + "GetBonusAwardView")->GetComponent<Engine::Animator>();
  auto next = animator->GetNextAnimatorStateInfo(0);
  return next ? next->name : animator->GetCurrentAnimatorStateInfo(0).name;
}

bool AnyRainbowCup(PinBallGameRig& rig) {
  for (const PinBall::CupView* cup : rig.Get<PinBall::CupGroupView>()->GetSceneCups())
    if (cup->GetCupData().type == Cup::Type::RAINBOW) return true;
  return false;
}

// Shown directly, as the developers' key does: the pop-up takes its full 6 s and 7 s, then the rainbow
// shoot starts at once (no ball is out) and runs its steps at 1 s, 2 s and 5.5 s.
TEST(RainbowShoot, TheBonusShownAloneTakesSevenSecondsThenTheRainbowRunsItsTimelineAndSettlesItsWinScore) {
  PinBallGameRig rig;
  rig.Start(100, 2.0f);
  auto bonus = rig.Get<PinBall::GetBonusAwardPresenter>();
  auto rainbow = rig.Get<PinBall::RainbowShootProcedure>();
  auto control = rig.Get<PinBall::PlayerControlPresenter>();
  auto lucky = rig.Get<PinBall::LuckyGameProcedure>();
  auto guns = rig.Get<PinBall::GunAssembler>();
  auto items = rig.Get<PinBall::DoubleShootItemCountPresenter>();
  auto score = rig.Get<PinBall::ScorePresenter>();
  auto credit = rig.Get<PinBall::CreditPresenter>();
  const int shotsBefore = rig.Get<PinBall::PayoutRecorder>()->GetTotalShotCount();
  bonus->OnShowGetItemUI();
  EXPECT_TRUE(rig.Shown(std::string(kCanvas) + "GetBonusAwardView"));
  EXPECT_FALSE(control->IsShootEnabled());
  EXPECT_FALSE(lucky->IsAwardEnabled());
  Seconds(rig, 5.9f);
  EXPECT_EQ(BonusState(rig), "Show");
  Seconds(rig, 0.2f);
  EXPECT_EQ(BonusState(rig), "Hide");
  Seconds(rig, 0.8f);  // 6.9 s
  EXPECT_TRUE(rig.Shown(std::string(kCanvas) + "GetBonusAwardView"));
  EXPECT_FALSE(rainbow->IsRunning());
  ASSERT_TRUE(Until(rig, [&] { return rainbow->IsRunning(); }));
  EXPECT_FALSE(rig.Shown(std::string(kCanvas) + "GetBonusAwardView"));
  EXPECT_TRUE(bonus->IsEnd());
  EXPECT_TRUE(items->IsLocked());
  EXPECT_FALSE(control->IsShootEnabled());
  EXPECT_EQ(rig.Music(), "PinBallBonus");
  // The UFO at 1 s, the rainbow row from 2 s, ready at 5.5 s.
  Seconds(rig, 0.9f);
  EXPECT_FALSE(guns->IsRainbowShootMode());
  Seconds(rig, 0.2f);
  EXPECT_TRUE(guns->IsRainbowShootMode());
  EXPECT_EQ(rig.Get<PinBall::BallShooter>()->GetCurrentView(), rig.Get<PinBall::UFOShooter>().get());
  EXPECT_FALSE(AnyRainbowCup(rig));
  Seconds(rig, 1.6f);  // 2.7 s: the row rebuilt at half its second
  EXPECT_TRUE(AnyRainbowCup(rig));
  Seconds(rig, 2.7f);  // 5.4 s
  EXPECT_FALSE(control->IsShootEnabled());
  EXPECT_FALSE(rig.Shown(std::string(kCanvas) + "RainbowShootWinScoreView"));
  Seconds(rig, 0.2f);
  EXPECT_TRUE(control->IsShootEnabled());
  EXPECT_TRUE(rig.Shown(std::string(kCanvas) + "RainbowShootWinScoreView"));
  EXPECT_EQ(Number(rig, "RainbowShootWinScoreView/number_"), 0);
  // The leave button is on, but no dialog opens during the rainbow shoot.
  rig.runtime.Find("FrameView")->GetComponent<PinBall::FrameView>()->TriggerLeaveGame();
  EXPECT_FALSE(rig.Shown("LeaveGameDialogView"));
  // One press fires the 30 balls free of charge; two of them fall into rainbow cups.
  std::vector<PinBallTest::ScriptedBall> script(30);
  script[3] = {Cup{2, Cup::Type::RAINBOW, 10}, 1, 2};
  script[17] = {Cup{4, Cup::Type::RAINBOW, 20}, 1, 2};
  rig.table->SetScript(script);
  ASSERT_TRUE(rig.loop->IsReadyToShoot());
  rig.loop->ShotBall();
  EXPECT_EQ(credit->GetRemainCredits(), 100);
  ASSERT_TRUE(Until(rig, [&] { return rig.Shown(std::string(kCanvas) + "CupScoreSettleView"); }));
  EXPECT_EQ(credit->GetRemainCredits(), 100);
  EXPECT_EQ(credit->GetSpendBalls(), 0);
  EXPECT_EQ(rig.Get<PinBall::PayoutRecorder>()->GetTotalShotCount(), shotsBefore);
  EXPECT_EQ(rainbow->GetTotalWinScore(), 60);
  EXPECT_EQ(Number(rig, "CupScoreSettleView/scoreNumber_"), 60);
  EXPECT_FALSE(rig.Shown(std::string(kCanvas) + "RainbowShootWinScoreView"));
  EXPECT_FALSE(guns->IsRainbowShootMode());
  EXPECT_FALSE(control->IsShootEnabled());
  EXPECT_EQ(rig.Music(), "GetPinBallBonusAward");
  EXPECT_EQ(score->GetScore(), 0);
  // The tickets fly 4.5 s after the panel opened, into the score.
  Seconds(rig, 4.4f);
  EXPECT_EQ(score->GetScore(), 0);
  Seconds(rig, 0.4f);
  EXPECT_GT(score->GetScore(), 0);
  ASSERT_TRUE(Until(rig, [&] { return score->GetScore() == 60; }));
  EXPECT_TRUE(rainbow->IsRunning());
  // 1.6 s after the last ticket the rainbow shoot ends.
  Seconds(rig, 1.5f);
  EXPECT_TRUE(rainbow->IsRunning());
  Seconds(rig, 0.2f);
  EXPECT_FALSE(rainbow->IsRunning());
  EXPECT_EQ(rig.Music(), "PinBallGame");
  EXPECT_TRUE(control->IsShootEnabled());
  EXPECT_TRUE(lucky->IsAwardEnabled());
  EXPECT_FALSE(items->IsLocked());
  EXPECT_FALSE(AnyRainbowCup(rig)) << "the normal row came back after the burst";
  EXPECT_EQ(score->GetScore(), 60);
  EXPECT_EQ(credit->GetRemainCredits(), 100);
}

// From a draw, the queue and the loop both advance the pop-up: it hides at 3 s and ends at 3.5 s. A ball
// still on the field holds the rainbow shoot back, and no shot starts meanwhile; the rainbow starts in the
// frame the ball is back.
TEST(RainbowShoot, TheBonusFromTheQueueRunsAtTwiceTheSpeedAndWaitsForTheBallsOfTheField) {
  PinBallGameRig rig;
  rig.Start(100, 1.0f);
  auto bonus = rig.Get<PinBall::GetBonusAwardPresenter>();
  auto rainbow = rig.Get<PinBall::RainbowShootProcedure>();
  auto shooting = rig.Get<PinBall::ShootBallProcedure>();
  rig.table->SetScript({{std::nullopt, 1, 400}});
  rig.loop->ShotBall();
  bonus->OnShowGetItemUI();
  rig.Get<PinBall::LuckyGameAwardQueue>()->AddAward(bonus);
  Seconds(rig, 2.9f);
  EXPECT_EQ(BonusState(rig), "Show");
  Seconds(rig, 0.2f);
  EXPECT_EQ(BonusState(rig), "Hide");
  Seconds(rig, 0.5f);  // 3.6 s
  EXPECT_TRUE(bonus->IsEnd());
  EXPECT_FALSE(rig.Shown(std::string(kCanvas) + "GetBonusAwardView"));
  EXPECT_TRUE(bonus->IsWaitingForRainbowShoot());
  EXPECT_FALSE(rainbow->IsRunning());
  while (!shooting->IsAllBallRetrieved()) {
    EXPECT_FALSE(rig.loop->IsReadyToShoot());
    EXPECT_FALSE(rainbow->IsRunning());
    rig.Frame();
  }
  EXPECT_TRUE(rainbow->IsRunning()) << "started in the frame the ball came back";
  EXPECT_FALSE(bonus->IsWaitingForRainbowShoot());
  EXPECT_TRUE(rig.Get<PinBall::LuckyGameAwardQueue>()->AllAwardPassed());
}

// The items on before the rainbow shoot keep their counts through its 30 balls, and the same gun, burst
// and barrel come back; hearts caught meanwhile wait for its end to start a draw.
TEST(RainbowShoot, ItemsGunAndDrawsComeBackAfterTheRainbowAndItsBallsUseNoItem) {
  PinBallGameRig rig;
  rig.Start(100, 1.0f);
  auto items = rig.Get<PinBall::ItemManager>();
  auto guns = rig.Get<PinBall::GunAssembler>();
  auto rainbow = rig.Get<PinBall::RainbowShootProcedure>();
  auto hearts = rig.Get<PinBall::LuckyGamePresenter>();
  items->AddItem(LuckyGameAward::DoubleShoot, 2);
  items->AddItem(LuckyGameAward::MultipleShoot, 2);
  items->CheckItemCount();
  ASSERT_EQ(guns->GetAssembledShotType(), PinBall::ShotType::DOUBLEANDMULTIPLE);
  rig.Get<PinBall::GetBonusAwardPresenter>()->OnShowGetItemUI();
  ASSERT_TRUE(Until(rig, [&] { return rainbow->IsRunning(); }));
  for (int cup = 0; cup < 5; ++cup) hearts->AddHeart(cup);
  ASSERT_TRUE(Until(rig, [&] { return rig.loop->IsReadyToShoot() && guns->IsRainbowShootMode(); }));
  EXPECT_FALSE(rig.Shown(std::string(kCanvas) + "DoubleShootItemCountView"));
  rig.loop->ShotBall();
  ASSERT_TRUE(Until(rig, [&] { return !rainbow->IsRunning(); }));
  EXPECT_EQ(hearts->GetHeartNumber(), 5) << "no draw during the rainbow shoot";
  EXPECT_FALSE(hearts->IsPlaying());
  EXPECT_EQ(items->GetItemCount(LuckyGameAward::DoubleShoot), 2);
  EXPECT_EQ(items->GetItemCount(LuckyGameAward::MultipleShoot), 2);
  EXPECT_TRUE(guns->IsShotgunCurrent());
  EXPECT_EQ(guns->GetShotType(), PinBall::ShotType::DOUBLE);
  EXPECT_EQ(guns->GetAssembledShotType(), PinBall::ShotType::DOUBLEANDMULTIPLE);
  EXPECT_EQ(rig.Get<PinBall::BallShooter>()->GetCurrentView(), rig.Get<PinBall::SixShooter>().get());
  EXPECT_TRUE(rig.Shown(std::string(kCanvas) + "DoubleShootItemCountView"));
  rig.Frame();
  EXPECT_TRUE(hearts->IsPlaying()) << "the hearts start a draw in the next frame";
}

}  // namespace
