/*
 * Measures the cup points won per shot and steers the probability tables by the result. Shots,
 * points and bought balls enter PayoutRecorder, which recomputes the payouts on each entry and
 * closes a section once it has enough shots. PayoutAdjuster counts a shot in the recorder first
 * and then in the count-down, whose end event passes the section payout to PayoutController. The
 * controller compares it with the band from PayoutAdjustTable and sets the mode on the tables. A
 * target payout must be set before the first check, because both limits start at 0.
 */
#include "pinball/cups/payout_steering.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/files/int_parser.h"
#include "framework/logging/game_logger.h"
#include "framework/timer/count_down_trigger.h"
#include "pinball/cups/cup_arrangement_tables.h"
#include "pinball/cups/cup_data.h"
#include "pinball/cups/golden_cup_size_table.h"
#include "pinball/cups/pin_ball_table_file.h"
#include "pinball/luckygame/lucky_game_award_tables.h"
#include "pinball/luckygame/treasure_award_tables.h"

namespace GameLogic::PinBall {

// --- bands ---

PayoutAdjustTable::PayoutAdjustTable(std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : csvLoader_(std::move(folders)) {}

// Appends to the bands already held, so a second load would put its lines behind the first ones.
void PayoutAdjustTable::LoadTable(const std::string& file) {
  const PinBallTableFile table(csvLoader_, file);
  table.ForEachLine(1, [&](int line, const PinBallTableFile::Cells& cells) {
    PayoutAdjustData data;
    data.index = GameFramework::ParseIntCell(CellAt(cells, 0));
    data.low = GameFramework::ParseFloatCell(CellAt(cells, 1));
    data.high = GameFramework::ParseFloatCell(CellAt(cells, 2));
    // The negated comparison also catches equal limits and NaN. The line is kept all the same,
    // since bands are found by position and dropping one would shift all later targets.
    if (!(data.low > data.high)) {
      Logging::GameLogger::Log(
          Logging::LogLevelEnum::Warn,
          fmt::format("the upper limit {} of the band is not above its lower limit {} ({}, line {})",
                      data.low, data.high, file, line));
    }
    awardsTable_.push_back(data);
  });
}

// The valid range is 0 to count - 1; with an empty table every target throws.
PayoutAdjustData PayoutAdjustTable::GetAdjustData(int targetPayout) const {
  if (targetPayout < 0 || targetPayout >= GetTotalAwardTableCount()) {
    throw TableIndexOutOfRange(targetPayout, GetTotalAwardTableCount());
  }
  return awardsTable_[static_cast<std::size_t>(targetPayout)];
}

// --- recorder ---

void PayoutRecorder::AddCoin(int balls) {
  totalCoin_ += balls;
  CalculatePayout_();
}

// The payout is recalculated before the section check, so the record includes the shot that closes
// the section.
void PayoutRecorder::AddShot(int shots) {
  totalShot_ += shots;
  sectionShotCount_ += shots;
  CalculatePayout_();
  CheckSection_();
}

void PayoutRecorder::AddScore(int score) {
  totalScore_ += score;
  sectionScores_ += score;
  CalculatePayout_();
}

void PayoutRecorder::AddScore(const CupData& cup) {
  if (cup.type == CupData::Type::Heart) ++heartCupCount;
  // Counted before the score is added, so the hit ratio recalculated there already includes this
  // cup.
  if (cup.type == CupData::Type::BIG_PRIZE) ++goldCupCount_;
  AddScore(cup.score);
}

// Payout is points divided by shots per coin: 8 points in 10 shots give 0.8 at one ball per coin
// and 1.6 at two. Bought balls do not enter it; AddCoin comes here only to notify the listeners.
// Without shots a payout is 0, which avoids a division by zero.
void PayoutRecorder::CalculatePayout_() {
  const float perCoin = static_cast<float>(ballsPerCoin_);
  totalPayout_ =
      totalShot_ == 0 ? 0.0f : static_cast<float>(totalScore_) / (static_cast<float>(totalShot_) / perCoin);
  sectionPayout_ = sectionShotCount_ == 0 ? 0.0f
                                          : static_cast<float>(sectionScores_) /
                                                (static_cast<float>(sectionShotCount_) / perCoin);
  if (totalShot_ != 0)
    goldenCupHitRatio_ = static_cast<float>(goldCupCount_) / static_cast<float>(totalShot_);
  onPayoutChanged_.Invoke();
}

// Closes at most one section per call. sectionPayout_ is deliberately left standing, because
// PayoutAdjuster reads it for the check right after the section has closed.
void PayoutRecorder::CheckSection_() {
  if (sectionShotCount_ < sectionCount_) return;
  sectionRecords_.push_back({sectionPayout_, sectionScores_});
  if (static_cast<int>(sectionRecords_.size()) > kKeptSections)
    sectionRecords_.erase(sectionRecords_.begin());
  sectionScores_ = 0;
  // Surplus shots carry over: 12 shots at a section count of 10 leave 2 for the next section. If 0
  // are left, points that arrive before the next shot are kept, but the section payout reads 0
  // until that shot.
  sectionShotCount_ -= sectionCount_;
  onUpdateSectionRecord_.Invoke();
}

// --- controller ---

const char* AdjustModeName(PayoutController::AdjustMode mode) {
  switch (mode) {
    case PayoutController::AdjustMode::PullDown:
      return "PullDown";
    case PayoutController::AdjustMode::Normal:
      return "Normal";
    case PayoutController::AdjustMode::PullHigh:
      return "PullHigh";
  }
  return "?";
}

PayoutController::PayoutController(std::shared_ptr<PayoutAdjustTable> adjustTable,
                                   std::shared_ptr<LuckyGameAwardController> luckyGame,
                                   std::shared_ptr<RedTreasureAwardController> redTreasure,
                                   std::shared_ptr<BlueTreasureAwardController> blueTreasure,
                                   std::shared_ptr<CupArrangementTable> cupArrangementTable,
                                   std::shared_ptr<RainbowCupArrangementController> rainbowCups,
                                   std::shared_ptr<GoldenCupSizeTable> goldenCupSizeTable,
                                   std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : adjustTable_(std::move(adjustTable)),
      luckyGame_(std::move(luckyGame)),
      redTreasure_(std::move(redTreasure)),
      blueTreasure_(std::move(blueTreasure)),
      cupArrangementTable_(std::move(cupArrangementTable)),
      rainbowCups_(std::move(rainbowCups)),
      goldenCupSizeTable_(std::move(goldenCupSizeTable)),
      tableName_(folders->assetPath + "/PinBallGame/PayoutAdjustTable.csv") {
  adjustTable_->LoadTable(tableName_);
  // Puts all steered tables on the same mode from the start; the limits stay 0 until
  // SetTargetPayout.
  SetProbabilityLevel_(AdjustMode::Normal);
}

// The golden cup sizes are absent here because they depend on the mode alone. The current mode
// stays as it is until the next check.
void PayoutController::SetTargetPayout(int payout) {
  cupArrangementTable_->SetTargetPayout(payout);
  rainbowCups_->SetCurrentTableIndex(payout);
  luckyGame_->SetAwardsTableIndex(payout);
  blueTreasure_->SetAwardsTableIndex(payout);
  redTreasure_->SetAwardsTableIndex(payout);
  SetPayoutLimit_(payout);
}

// Both comparisons are strict, so a payout exactly on a limit is Normal. With limits 0.9 and 0.8,
// 1.0 gives PullDown, 0.7 gives PullHigh and 0.9 gives Normal.
void PayoutController::ChangePayoutRateByPayout(float currentPayout) {
  if (currentPayout > maxLimit_) {
    SetProbabilityLevel_(AdjustMode::PullDown);
  } else if (currentPayout < minLimit_) {
    SetProbabilityLevel_(AdjustMode::PullHigh);
  } else {
    SetProbabilityLevel_(AdjustMode::Normal);
  }
}

void PayoutController::SetProbabilityLevel_(AdjustMode mode) {
  currentAdjustMode_ = mode;
  // The enum's value is the line index itself, so the tables must hold their lines in the order
  // PullDown, Normal, PullHigh.
  const int level = static_cast<int>(mode);
  cupArrangementTable_->SetLevelGroupIndex(level);
  luckyGame_->SetProbabilityTableIndex(level);
  redTreasure_->SetProbabilityTableIndex(level);
  blueTreasure_->SetProbabilityTableIndex(level);
  goldenCupSizeTable_->SetProbabilityTableIndex(level);
}

void PayoutController::SetPayoutLimit_(int payout) {
  const PayoutAdjustData band = adjustTable_->GetAdjustData(payout);
  // The names cross over on purpose: `low` holds the upper limit and `high` the lower one.
  maxLimit_ = band.low;
  minLimit_ = band.high;
}

// --- adjuster ---

PayoutAdjuster::PayoutAdjuster(std::shared_ptr<PayoutController> controller,
                               std::shared_ptr<PayoutRecorder> recorder,
                               std::shared_ptr<GameFramework::Timer::CountDownTrigger> countDown)
    : controller_(std::move(controller)), recorder_(std::move(recorder)), countDown_(std::move(countDown)) {}

void PayoutAdjuster::SetUp() {
  checkPayout_ = countDown_->RegisterOnCountDownEndEvent([this] { OnCheckPayout_(); });
  // With one ball per coin the payout is simply points per shot.
  recorder_->SetBallsPerCoin(1);
}

void PayoutAdjuster::SetTargetPayout(int payout) { controller_->SetTargetPayout(payout); }

// Both get the same number so that the check falls on the shot that closes a section.
void PayoutAdjuster::SetCheckSectionCount(int shots) {
  recorder_->SetSectionCount(shots);
  countDown_->SetTriggerCount(shots);
}

void PayoutAdjuster::AddCoin(int balls) { recorder_->AddCoin(balls); }

// The recorder must come first, so that a check set off by the count-down sees a payout that
// includes this shot.
void PayoutAdjuster::AddShot() {
  recorder_->AddShot(1);
  countDown_->CountDown();
}

void PayoutAdjuster::OnCheckPayout_() {
  controller_->ChangePayoutRateByPayout(recorder_->GetSectionPayout());
  // Resets the count-down after the check, for the next section.
  countDown_->Initial();
}

ENGINE_DI_FACTORY(PayoutAdjustTable)
ENGINE_DI_FACTORY(PayoutRecorder)
ENGINE_DI_FACTORY(PayoutController)
ENGINE_DI_FACTORY(PayoutAdjuster)

}  // namespace GameLogic::PinBall
