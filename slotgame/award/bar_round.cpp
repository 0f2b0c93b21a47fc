/*
 * Combines two lottery draws into one bar result, which stays readable through IsWon and
 * GetBarAward until the next Draw replaces it.
 */
#include "slotgame/award/bar_round.h"

#include "engine/container/factory.h"
#include "slotgame/award/simple_award_drawers.h"

namespace GameLogic::LittlePirrinGame {

BarAward BarAwardCreator::CreateBarAward(int smallBarIndex, int bigBarIndex) const {
  // Indexes (0, 0) give the big bar, (0, 1) the small bar and (1, 0) nothing, so a big trigger
  // counts only together with a small one.
  if (smallBarIndex != 0) return {BarEnum::None};
  return {bigBarIndex == 0 ? BarEnum::BigBar : BarEnum::SmallBar};
}

void BarAwardDrawer::SetBarSetting(const BarProbabilities& setting) {
  SetBigBarProbabilities(setting.bigBarTrigger);
  SetSmallBarProbabilities(setting.smallBarTrigger);
}

void BarAwardDrawer::Draw() {
  const int small = DrawCounted(*smallBarLotContainer_);
  const int big = DrawCounted(*bigBarLotContainer_);
  barAward_ = barAwardCreator_->CreateBarAward(small, big);
}

void BarAwardDrawerModule::Load() {
  kernel_->Bind<BarAwardDrawer>().ToSelf().InSingletonScope();
  kernel_->Bind<BarAwardCreator>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(BarAwardCreator)
ENGINE_DI_FACTORY(BarAwardDrawer)

}  // namespace GameLogic::LittlePirrinGame
