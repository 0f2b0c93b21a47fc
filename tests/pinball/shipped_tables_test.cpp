// The shipped pin-ball tables load without a warning and serve every adjust mode at the target payouts
// the game starts with (5 for a normal game, 0 for the tutorial).
#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "engine/core/random.h"
#include "framework/timer/count_down_trigger.h"
#include "pinball/cups/cup_arrangement_tables.h"
#include "pinball/cups/golden_cup_size_table.h"
#include "pinball/cups/payout_module.h"
#include "pinball/cups/payout_steering.h"
#include "pinball/luckygame/lucky_game_award_tables.h"
#include "pinball/luckygame/treasure_award_tables.h"
#include "support/captured_log.h"
#include "support/csv_loaders.h"

using namespace GameLogic::PinBall;

TEST(ShippedPinBallTables, EveryModeDrawsAtBothStartingPayouts) {
  // Declared before the container, so what the tables log while they load is counted by the two
  // checks at the end.
  TestSupport::CapturedLog log;
  auto kernel = std::make_shared<Engine::DI::Kernel>();
  kernel->Bind<GameFramework::ApplicationFolders>().ToConstant(TestSupport::ShippedAssets());
  kernel->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(3));
  kernel->Bind<GameFramework::Timer::CountDownTrigger>().ToSelf();
  kernel->Bind<CupArranger>().ToSelf().InSingletonScope();
  PayoutModule module;
  module.SetKernel(kernel);
  module.Load();
  kernel->SetStrict(true);
  kernel->Verify();
  auto controller = kernel->Get<PayoutController>();
  for (int payout : {5, 0}) {
    controller->SetTargetPayout(payout);
    EXPECT_GT(controller->GetMaxLimit(), controller->GetMinLimit());
    // A large payout, a negative one and the lower limit itself steer the mode. The limit is read
    // inside the outer loop because it must belong to the target payout just set.
    for (float sectionPayout : {1000.0f, -1.0f, controller->GetMinLimit()}) {
      SCOPED_TRACE(testing::Message() << payout << " " << sectionPayout);
      controller->ChangePayoutRateByPayout(sectionPayout);
      // The draws are random, though repeatable through the fixed seed 3, so the checks below are
      // bounds and not exact results.
      for (int draw = 0; draw < 20; ++draw) {
        const ArrangementData cups = kernel->Get<CupArranger>()->GetArrangementDataByProbability();
        EXPECT_LT(cups.index, 3);
        EXPECT_NE(kernel->Get<LuckyGameAwardController>()->GetAwardsDataByProbability(),
                  LuckyGameAward::CupSpring);
        EXPECT_GT(kernel->Get<RedTreasureAwardController>()->GetAwardsDataByProbability().count, 0);
        // Looks at the lowest bit only: an even value passes.
        EXPECT_EQ(kernel->Get<BlueTreasureAwardController>()->GetAwardsDataByProbability().byteArray & 1, 0);
        EXPECT_LT(kernel->Get<GoldenCupSizeTable>()->GetGoldenSizeIndexByProbability(), 3);
      }
      // The rainbow layout follows the target payout and not the section payout: target 5 must
      // give index 5 and target 0 index 0, whichever of the three section payouts was set before.
      EXPECT_EQ(kernel->Get<CupArranger>()->GetRainbowArrangementData().index, payout);
    }
  }
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, ""), 0);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, ""), 0);
}
