/*
 * Runs the gold-number round around one shared GoldMagnificationSetting, which holds the number
 * list and the number last won. The drawer writes the won number there and the award creator reads
 * it back, so Draw has to win before Create is called. The module hands its list to the setting on
 * activation, and the drawer checks that list against the table's weights.
 */
#include "slotgame/award/gold_round.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/award/score_calculators.h"
#include "slotgame/award/simple_award_drawers.h"

namespace GameLogic::LittlePirrinGame {

void GoldMagnificationSetting::SetWonNumberIndex(int index) {
  // The check comes before the write, so a rejected index leaves the last won number in place.
  // With the default list, index 3 gives 6 and index 16 throws.
  if (index < 0 || index >= static_cast<int>(goldMagnifications_.size())) {
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("gold number index {} of {} numbers", index, goldMagnifications_.size()));
  }
  wonNumber_ = goldMagnifications_[static_cast<std::size_t>(index)];
}

int GoldMagnificationSetting::GetMinNumber() const {
  // Reads the ends of the list without searching, so the list has to be in ascending order; the
  // default one gives 2 here and 50 as the maximum. An empty list gives 0.
  return goldMagnifications_.empty() ? 0 : goldMagnifications_.front();
}

int GoldMagnificationSetting::GetMaxNumber() const {
  return goldMagnifications_.empty() ? 0 : goldMagnifications_.back();
}

void GoldAwardDrawer::SetDrawerSetting(const GoldSetting& setting) {
  const auto numbers = magnification_->GetMagnifications().size();
  // A drawn lot is used as an index into the number list, so each weight needs a number. Checking
  // before either lottery is set leaves both unchanged on failure.
  if (numbers < setting.countsProb.size()) {
    throw GameFramework::ArgumentException(fmt::format(
        "GoldenAwardModule: goldMagnifications_ holds {} gold numbers, the gold table has {} weights",
        numbers, setting.countsProb.size()));
  }
  goldNumberIdLot_->SetPercentage(setting.countsProb);
  triggerLotContainer_->SetPercentage(setting.triggerProb);
}

void GoldAwardDrawer::Draw() {
  isWon_ = DrawCounted(*triggerLotContainer_) == 0;
  // The number is drawn on a win only; after a miss the setting still holds the number of an
  // earlier round.
  if (isWon_) magnification_->SetWonNumberIndex(DrawCounted(*goldNumberIdLot_));
}

std::shared_ptr<GoldAward> GoldAwardCreator::Create() const {
  auto award = std::make_shared<GoldAward>();
  award->goldNumber = setting_->GetNumber();
  for (int slot = 0; slot < 9; ++slot) award->scoreWithBets.push_back({slot, calculator_->Calculate(slot)});
  award->awardType = AwardType::GoldenCoin;
  award->AwardID = 1;
  return award;
}

void GoldenAwardModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<GoldAwardCalculator>().ToSelf().InSingletonScope();
  kernel.Bind<GoldMagnificationSetting>().ToSelf().InSingletonScope().OnActivation(
      [numbers = goldMagnifications_](GoldMagnificationSetting& setting) {
        setting.SetMagnifications(numbers);
      });
  kernel.Bind<GoldAwardCreator>().ToSelf().InSingletonScope();
  kernel.Bind<GoldAwardDrawer>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(GoldMagnificationSetting)
ENGINE_DI_FACTORY(GoldAwardDrawer)
ENGINE_DI_FACTORY(GoldAwardCreator)

}  // namespace GameLogic::LittlePirrinGame
