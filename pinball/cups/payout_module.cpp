/*
 * Binds the payout steering and its tables in the scene's kernel, each to itself as a singleton.
 * Sharing is essential: PayoutController sets the target and mode on the same table objects that
 * are later drawn from, so a second instance would keep its own line and miss the steering.
 */
#include "pinball/cups/payout_module.h"

#include "pinball/cups/cup_arrangement_tables.h"
#include "pinball/cups/golden_cup_size_table.h"
#include "pinball/cups/payout_steering.h"
#include "pinball/luckygame/lucky_game_award_tables.h"
#include "pinball/luckygame/treasure_award_tables.h"

namespace GameLogic::PinBall {

void PayoutModule::Load() {
  kernel_->Bind<PayoutAdjuster>().ToSelf().InSingletonScope();
  kernel_->Bind<PayoutAdjustTable>().ToSelf().InSingletonScope();
  kernel_->Bind<PayoutController>().ToSelf().InSingletonScope();
  // PayoutAdjuster feeds this recorder and PayoutInfoView listens to it; with separate instances
  // the panel would never see a shot.
  kernel_->Bind<PayoutRecorder>().ToSelf().InSingletonScope();
  kernel_->Bind<CupArrangementTable>().ToSelf().InSingletonScope();
  kernel_->Bind<CupArrangementController>().ToSelf().InSingletonScope();
  kernel_->Bind<RainbowCupArrangementController>().ToSelf().InSingletonScope();
  kernel_->Bind<GoldenCupSizeTable>().ToSelf().InSingletonScope();
  kernel_->Bind<GoldenCupScoreTable>().ToSelf().InSingletonScope();
  kernel_->Bind<LuckyGameAwardController>().ToSelf().InSingletonScope();
  kernel_->Bind<LuckyGameAwardTable>().ToSelf().InSingletonScope();
  kernel_->Bind<RedTreasureAwardController>().ToSelf().InSingletonScope();
  kernel_->Bind<RedTreasureAwardTable>().ToSelf().InSingletonScope();
  kernel_->Bind<BlueTreasureAwardController>().ToSelf().InSingletonScope();
  kernel_->Bind<BlueTreasureAwardTable>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PinBall
