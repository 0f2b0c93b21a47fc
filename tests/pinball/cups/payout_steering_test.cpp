/*
 * Checks how payouts turn into a steering mode and how that mode picks lines in the tables. Coins
 * and shots go through the adjuster, cup scores straight to the recorder. With the section length
 * set to 5, the fifth shot closes a section, its points per ball are held against the band of the
 * current target payout, and the resulting mode selects the probability line of the cup,
 * lucky-game and golden-cup tables. Each test works on a container or table of its own, so no
 * section history leaks between them.
 */
#include "pinball/cups/payout_steering.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../pin_ball_tables_rig.h"
#include "framework/exceptions.h"
#include "pinball/cups/cup_arrangement_tables.h"
#include "pinball/cups/cup_data.h"
#include "pinball/cups/golden_cup_size_table.h"
#include "pinball/luckygame/lucky_game_award_tables.h"
#include "support/captured_log.h"
#include "support/thrown_message.h"

using namespace GameLogic::PinBall;
using Mode = PayoutController::AdjustMode;
using PinBallTest::PinBallTablesRig;

namespace {

// The steering as the game loop sets it up, on a fresh container: sections of 5 shots, target payout 0
// (band 5 .. 10 points per ball).
struct Steering {
  Steering() {
    adjuster_->SetUp();
    adjuster_->SetCheckSectionCount(5);
    adjuster_->SetTargetPayout(0);
  }
  // One ball bought and shot, its cup scoring `score`.
  void Shot(int score) {
    adjuster_->AddCoin(1);
    CupData cup;
    // A cup without points is recorded as a FAIL, but its coin and shot still count, so it lowers
    // the payout.
    cup.type = score > 0 ? CupData::Type::SCORE : CupData::Type::FAIL;
    cup.score = score;
    recorder_->AddScore(cup);
    adjuster_->AddShot();
  }
  Mode CurrentMode() const { return controller_->GetCurrentAdjustMode(); }

  // The order of these members matters: the rig makes the kernel, and the kernel supplies the
  // three objects, which have to come from one container to share their state.
  PinBallTablesRig rig_;
  std::shared_ptr<Engine::DI::Kernel> kernel_ = rig_.NewKernel();
  std::shared_ptr<PayoutAdjuster> adjuster_ = kernel_->Get<PayoutAdjuster>();
  std::shared_ptr<PayoutRecorder> recorder_ = kernel_->Get<PayoutRecorder>();
  std::shared_ptr<PayoutController> controller_ = kernel_->Get<PayoutController>();
};

// Deriving from Steering lets the test bodies call Shot and CurrentMode directly. The base is
// constructed anew for each test.
class PayoutSteeringTest : public ::testing::Test, public Steering {};

}  // namespace

TEST(PayoutSteering, TheModeChangesWhenASectionClosesByItsPayoutAgainstTheBand) {
  // Both limits belong to the band: 10 and 5 stay Normal, and only 11 and 4, one point outside,
  // change the mode.
  struct Case {
    int score;  // of every shot of the section
    Mode mode;
  } cases[] = {
      {11, Mode::PullDown}, {10, Mode::Normal}, {5, Mode::Normal}, {4, Mode::PullHigh}, {0, Mode::PullHigh}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    Steering fresh;
    // Four shots leave the section open, so even a payout far outside the band must not change the
    // mode yet.
    for (int shot = 0; shot < 4; ++shot) fresh.Shot(c.score);
    EXPECT_EQ(fresh.CurrentMode(), Mode::Normal);
    fresh.Shot(c.score);
    EXPECT_EQ(fresh.CurrentMode(), c.mode);
    EXPECT_FLOAT_EQ(fresh.recorder_->GetSectionPayout(), static_cast<float>(c.score));
  }
}

TEST_F(PayoutSteeringTest, TheModeSteersEveryTableAndTheTargetPayoutTheirLines) {
  auto cups = kernel_->Get<CupArrangementTable>();
  auto lucky = kernel_->Get<LuckyGameAwardController>();
  auto sizes = kernel_->Get<GoldenCupSizeTable>();
  // Constructed on Normal: probability line 1 everywhere.
  EXPECT_EQ(cups->GetLevelGroupIndex(), 1);
  EXPECT_EQ(static_cast<int>(lucky->GetAwardsDataByProbability()), 1);  // award line 0 at lot 1
  EXPECT_EQ(sizes->GetGoldenSizeIndexByProbability(), 1);
  controller_->ChangePayoutRateByPayout(100.0f);
  EXPECT_EQ(cups->GetLevelGroupIndex(), 0);
  EXPECT_EQ(static_cast<int>(lucky->GetAwardsDataByProbability()), 0);
  EXPECT_EQ(sizes->GetGoldenSizeIndexByProbability(), 0);

  adjuster_->SetTargetPayout(2);
  EXPECT_EQ(CurrentMode(), Mode::PullDown);  // a new game keeps the mode
  EXPECT_EQ(cups->GetTargetPayout(), 2);
  EXPECT_EQ(kernel_->Get<RainbowCupArrangementController>()->GetCurrentTableIndex(), 2);
  EXPECT_EQ(static_cast<int>(lucky->GetAwardsDataByProbability()), 6);  // award line 2 at lot 0
  // Target payout 2 also moves the band, from 5 .. 10 to 20 .. 30 points per ball.
  EXPECT_FLOAT_EQ(controller_->GetMaxLimit(), 30.0f);
  EXPECT_FLOAT_EQ(controller_->GetMinLimit(), 20.0f);
}

TEST_F(PayoutSteeringTest, SectionsSpanGames) {
  // Three shots before the new game and one after make four, so no section may be recorded yet.
  // The fifth closes it with 5 * 20 = 100 points, and 20 per ball is above 10.
  for (int shot = 0; shot < 3; ++shot) Shot(20);
  adjuster_->SetTargetPayout(0);  // the next game
  Shot(20);
  EXPECT_TRUE(recorder_->GetSectionRecords().empty());
  Shot(20);
  ASSERT_EQ(recorder_->GetSectionRecords().size(), 1u);
  EXPECT_EQ(recorder_->GetSectionRecords()[0].Score, 100);
  EXPECT_EQ(CurrentMode(), Mode::PullDown);
}

TEST_F(PayoutSteeringTest, TheLastTenSectionsAreKept) {
  // Section n scores 5 * n points. The eleventh record pushes out section 0, so the front is
  // section 1 with 5 points and the back is section 10 with 50.
  for (int section = 0; section < 11; ++section) {
    for (int shot = 0; shot < 5; ++shot) Shot(section);
  }
  const auto& records = recorder_->GetSectionRecords();
  ASSERT_EQ(records.size(), 10u);
  EXPECT_EQ(records.front().Score, 5);  // the second section
  EXPECT_FLOAT_EQ(records.front().Payout, 1.0f);
  EXPECT_EQ(records.back().Score, 50);
}

TEST_F(PayoutSteeringTest, PaidInPointsRaiseTheSectionWithoutAShot) {
  Shot(2);
  // This overload takes bare points. They join the open section, while the divisor stays at one
  // shot: (2 + 48) / 1 = 50.
  recorder_->AddScore(48);
  EXPECT_EQ(recorder_->GetTotalShotCount(), 1);
  EXPECT_FLOAT_EQ(recorder_->GetSectionScore(), 50.0f);
  EXPECT_FLOAT_EQ(recorder_->GetSectionPayout(), 50.0f);
  // Four empty shots fill the section up to five, so the payout falls to 50 / 5 = 10, the upper
  // limit itself.
  for (int shot = 0; shot < 4; ++shot) Shot(0);
  EXPECT_EQ(recorder_->GetSectionRecords().at(0).Score, 50);
  EXPECT_EQ(CurrentMode(), Mode::Normal);  // 10 points per ball
}

TEST_F(PayoutSteeringTest, TotalsAndTheGoldenCupHitRatio) {
  CupData golden;
  golden.type = CupData::Type::BIG_PRIZE;
  golden.score = 30;
  adjuster_->AddCoin(1);
  recorder_->AddScore(golden);
  adjuster_->AddShot();
  Shot(0);
  Shot(0);
  Shot(6);
  EXPECT_EQ(recorder_->GetTotalCoinCount(), 4);
  EXPECT_EQ(recorder_->GetTotalScore(), 36);
  // 30 + 0 + 0 + 6 = 36 points over 4 shots make 9, and one golden cup in 4 shots makes a ratio of
  // 0.25.
  EXPECT_FLOAT_EQ(recorder_->GetTotalPayout(), 9.0f);
  EXPECT_FLOAT_EQ(recorder_->GetGoldenCupHitRatio(), 0.25f);
  int changes = 0;
  auto first = recorder_->RegisterOnPayoutChangedEvent([&] { ++changes; });
  auto second = recorder_->RegisterOnPayoutChangedEvent([&] { ++changes; });
  adjuster_->AddCoin(1);
  // One coin notifies both listeners once each; the second registration does not replace the
  // first.
  EXPECT_EQ(changes, 2);
}

TEST(PayoutAdjustTable, BandsAreTheLinesByPositionAndAnUpsideDownBandIsReported) {
  PinBallTablesRig rig;
  const std::string path =
      rig.Write("/PinBallGame/", "PayoutAdjustTable.csv", "P,Upper,Lower\n7,10,5\n3,4,4\n9,2.5,3\n");
  TestSupport::CapturedLog log;
  PayoutAdjustTable table(rig.Folders());
  table.LoadTable(path);
  // Lines are addressed by position, so position 0 holds the line whose first cell is 7. The third
  // line has its limits the wrong way round, 2.5 over 3, and they are swapped, giving a low of
  // 2.5. Equal limits, as in 4 and 4, are reported too, hence two warnings.
  EXPECT_EQ(table.GetTotalAwardTableCount(), 3);
  EXPECT_EQ(table.GetAdjustData(0).index, 7);
  EXPECT_FLOAT_EQ(table.GetAdjustData(2).low, 2.5f);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, "is not above its lower limit"), 2);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, path + ", line 1)"), 0);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { table.GetAdjustData(3); }),
            "table index(3) out of range, total table count is 3");
  // Overwrites the same file, which the new kernel then reads. A limit that is no number stops the
  // controller from being made, and the message has to name both the cell and the file.
  rig.Write("/PinBallGame/", "PayoutAdjustTable.csv", "P,Upper,Lower\n0,ten,5\n");
  EXPECT_THAT(ThrownMessage<GameFramework::Exception>([&] { rig.NewKernel()->Get<PayoutController>(); }),
              testing::AllOf(testing::HasSubstr("\"ten\""), testing::HasSubstr(path)));
}
