/*
 * Shields the reader from negative levels: such calls are dropped or answered with 0, and the
 * others are forwarded.
 */
#include "achievements/localdata/daily_level_cleared_record.h"

#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

void DailyLevelClearedRecordLocalCSVHolder::IncreaseClearedCountOfLevel(int level, int amount) {
  if (level < 0 || amount < 0) return;
  dailyLevelClearedRecordLocalCsvReader_->IncreaseClearedCountOfLevel(level, amount);
}

int DailyLevelClearedRecordLocalCSVHolder::GetClearCount(int level) {
  if (level < 0) return 0;
  return dailyLevelClearedRecordLocalCsvReader_->GetClearCount(level);
}

void DailyLevelClearedRecordLocalCSVHolder::SetClearCountsOfLevel(int level, int amount) {
  // Only the level is checked here; the amount goes to the reader as given.
  if (level < 0) return;
  dailyLevelClearedRecordLocalCsvReader_->SetClearCountsOfLevel(level, amount);
}

void DailyLevelClearedRecordLocalCSVHolder::InitAndSave() {
  // The table is cleared first, so that the save writes the cleared counts.
  dailyLevelClearedRecordLocalCsvReader_->InitializeTable();
  dailyLevelClearedRecordLocalCsvReader_->Save();
}

ENGINE_DI_FACTORY(DailyLevelClearedRecordLocalCSVHolder)

}  // namespace GameLogic::AchievementSystem
