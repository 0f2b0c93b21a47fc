#include "achievements/localdata/daily_level_cleared_record.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <climits>
#include <sstream>

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"

namespace GameLogic::AchievementSystem {

DailyLevelClearedRecordLocalCSVReader::DailyLevelClearedRecordLocalCSVReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(loader), std::move(saver), *folders,
            "/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv",
            "DailyLevelClearedCounts.csv") {}

void DailyLevelClearedRecordLocalCSVReader::WriteDefaultData() {
  if (!file_.Exists()) file_.Write("0");
}

std::vector<int> DailyLevelClearedRecordLocalCSVReader::ReadCounts() {
  std::vector<int> counts;
  file_.ReadOrRepair(
      [&](const std::string& line) {
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
          std::size_t used = 0;
          int count = std::stoi(field, &used);
          if (used != field.size() || count < 0) {
            throw GameFramework::FormatException("DailyLevelClearedCounts.csv holds a bad count");
          }
          counts.push_back(count);
        }
      },
      [&] {
        counts.clear();
        file_.Write("0");
      });
  return counts;
}

void DailyLevelClearedRecordLocalCSVReader::WriteCounts(const std::vector<int>& counts) {
  file_.Write(counts.empty() ? std::string("0") : fmt::format("{}", fmt::join(counts, ",")));
}

void DailyLevelClearedRecordLocalCSVHolder::Load_() {
  if (loaded_) return;
  counts_ = reader_->ReadCounts();
  loaded_ = true;
}

void DailyLevelClearedRecordLocalCSVHolder::IncreaseClearedCountOfLevel(int level, int amount) {
  if (level < 0 || amount < 0) return;
  Load_();
  if (counts_.size() <= static_cast<std::size_t>(level))
    counts_.resize(static_cast<std::size_t>(level) + 1, 0);
  int& count = counts_[static_cast<std::size_t>(level)];
  count = amount > INT_MAX - count ? INT_MAX : count + amount;
}

int DailyLevelClearedRecordLocalCSVHolder::GetClearedCountOfLevel(int level) {
  Load_();
  if (level < 0 || counts_.size() <= static_cast<std::size_t>(level)) return 0;
  return counts_[static_cast<std::size_t>(level)];
}

void DailyLevelClearedRecordLocalCSVHolder::Save() {
  Load_();
  reader_->WriteCounts(counts_);
}

ENGINE_DI_FACTORY(DailyLevelClearedRecordLocalCSVReader)
ENGINE_DI_FACTORY(DailyLevelClearedRecordLocalTempReader)
ENGINE_DI_FACTORY(DailyLevelClearedRecordLocalCSVHolder)

}  // namespace GameLogic::AchievementSystem
