/*
 * Turns the rows of the wheel-award files into weight records and gathers the rows in use into one
 * set. Each loader reads its file through the shared row reader, cuts the cells by fixed column
 * positions and stores one record per row. Where weights are checked, a bad total or negative
 * entry is logged and the record is kept; a row with too few cells throws and ends the load. The
 * file loaders must have run before ProbabilityLoader::Load, which copies from them.
 */
#include "slotgame/award/probability_tables.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/floats_parser.h"
#include "framework/files/int_parser.h"
#include "framework/logging/game_logger.h"
#include "slotgame/award/fruit_award.h"

namespace GameLogic::LittlePirrinGame {

namespace {

using Logging = ::Logging::GameLogger;
using ::Logging::LogLevelEnum;
using Row = std::vector<std::string>;

// Only the upper bound is tested, so the index must not be negative; the callers here pass fixed
// columns. The reference is valid as long as the row lives.
const std::string& Cell(const Row& row, int index) {
  if (index >= static_cast<int>(row.size())) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("the row has {} cells, cell {} is read", row.size(), index));
  }
  return row[static_cast<std::size_t>(index)];
}

// Takes the cells from `from` to from + count - 1. For 1 and 24 the row needs at least 25 cells,
// because cell 0 comes before the range.
Row Cells(const Row& row, int from, int count) {
  if (from + count > static_cast<int>(row.size())) {
    throw GameFramework::IndexOutOfRangeException(fmt::format(
        "total values: {} want to get values from: {} to: {}", row.size(), from, from + count - 1));
  }
  return Row(row.begin() + from, row.begin() + from + count);
}

int IdOf(const Row& row) { return GameFramework::ParseIntCell(Cell(row, 0)); }
float NumberOf(const Row& row, int index) { return GameFramework::ParseFloatCell(Cell(row, index)); }
std::vector<float> WeightsOf(const Row& row, int from, int count) {
  return GameFramework::FloatsParser::ParseFloat(Cells(row, from, count));
}

// Logs and returns, so the calling loader goes on with the same row.
void LogRowError(const char* prefix, int id, const std::exception& error) {
  Logging::Log(LogLevelEnum::Error,
               fmt::format("{}{} {}", prefix, id, GameFramework::ExceptionFullText(error)));
}

}  // namespace

// The pair adds up to about 1 for any ordinary p, so a wrong p shows by its sign, not by the
// total: 1.2 gives {1.2, -0.2}, and the checker rejects the negative entry.
std::vector<float> TriggerPair(float p) { return {p, 1.0f - p}; }

float ProbabilityToleranceChecker::GetTotal(const std::vector<float>& probabilities) const {
  float total = 0.0f;
  for (float p : probabilities) total += p;
  return total;
}

void ProbabilityToleranceChecker::CheckProbabilities(const std::vector<float>& probabilities) const {
  float total = 0.0f;
  for (float p : probabilities) {
    // Tested per entry, because a negative weight can hide in a good total: 1.5 and -0.5 add up to
    // 1.
    if (p < 0.0f) throw GameFramework::ArgumentException("probability cant be nagtive");
    total += p;
  }
  const float t = tolerancePercentage;
  // With a tolerance of 0.002, totals from about 0.998 to 1.002 pass and 0.995 fails. An empty
  // list totals 0 and fails. The negated form also rejects NaN, for which both comparisons are
  // false.
  if (!(1.0f - t <= total && total <= 1.0f + t)) {
    throw GameFramework::ArgumentException(fmt::format(
        "total probabilities is not in the tolerance range, total : {} , tolerance:{} ", total, t));
  }
}

std::vector<Row> WheelAwardRowsLoader::ReadRows_(const std::string& filePath) {
  // Remembered before reading, so that ThrowNoRow_ can later name the file.
  filePath_ = filePath;
  auto table = csvTableLoader_->Load(filePath, 1);
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(table->GetTotalCounts()));
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const auto cells = table->GetRowDataSet(i);
    rows.push_back(cells.GetSegmentData(0, cells.GetTotal()));
  }
  return rows;
}

void WheelAwardRowsLoader::ThrowNoRow_() const {
  throw GameFramework::IndexOutOfRangeException("no data row in the table " + filePath_);
}

// Appends to settings_. After a second call the first row of the first file is still the one
// LoadAwardProbabilities returns.
void NormalProbabilityLoader::Load(const std::string& filePath) {
  for (const auto& row : ReadRows_(filePath)) {
    // Outside the try block, so a row that is too short ends the whole load, unlike weights that
    // fail the check.
    NormalProbabilities setting{IdOf(row), WeightsOf(row, 1, 24)};
    try {
      checker_->CheckProbabilities(setting.awardProbabilities);
    } catch (const GameFramework::Exception& error) {
      LogRowError("error occurred: ", setting.id, error);
    }
    // Runs after a failed check too, so settings_ has one record per row and the first record is
    // the file's first row.
    settings_.push_back(std::move(setting));
  }
}

// Columns: id in 0, trigger in 1, 24 ring weights in 2 to 25, 9 count weights in 26 to 34. A row
// therefore needs 35 cells.
void AdditionalProbabilityLoader::Load(const std::string& fileName) {
  for (const auto& row : ReadRows_(fileName)) {
    AdditionalProbabilitiesSetting setting;
    setting.id = IdOf(row);
    setting.triggerProbabilities = TriggerPair(NumberOf(row, 1));
    setting.awardProbabilities = WeightsOf(row, 2, 24);
    setting.countsProbabilities = WeightsOf(row, 26, 9);
    // One try block covers the three lists, so the first failure is the one logged and the lists
    // after it go unchecked for that row.
    try {
      checker_->CheckProbabilities(setting.triggerProbabilities);
      checker_->CheckProbabilities(setting.awardProbabilities);
      checker_->CheckProbabilities(setting.countsProbabilities);
    } catch (const GameFramework::Exception& error) {
      LogRowError("error occurred: ", setting.id, error);
    }
    settings_.push_back(std::move(setting));
  }
}

// Small bar comes from column 1 and big bar from column 2, the reverse of the field order in
// BarProbabilities. Column 0 is not read.
void BarProbabilityLoader::Load(const std::string& filePath) {
  for (const auto& row : ReadRows_(filePath)) {
    BarProbabilities setting;
    setting.smallBarTrigger = TriggerPair(NumberOf(row, 1));
    setting.bigBarTrigger = TriggerPair(NumberOf(row, 2));
    settings_.push_back(std::move(setting));
  }
}

// Reads the id from column 0, the trigger from column 4 and 16 count weights from columns 6 to 21,
// so a row needs 22 cells. Columns 1 to 3 and 5 are skipped.
void GoldSettingLoader::Load(const std::string& filePath) {
  for (const auto& row : ReadRows_(filePath)) {
    GoldSetting setting;
    setting.id = IdOf(row);
    setting.triggerProb = TriggerPair(NumberOf(row, 4));
    setting.countsProb = WeightsOf(row, 6, 16);
    try {
      checker_->CheckProbabilities(setting.triggerProb);
      checker_->CheckProbabilities(setting.countsProb);
    } catch (const GameFramework::Exception& error) {
      LogRowError("error occurred in  row : ", setting.id, error);
    }
    settings_.push_back(std::move(setting));
  }
}

void TrainSettingLoader::Load(const std::string& filePath) {
  // Column 5 is the only one used, but the row must have at least six cells.
  for (const auto& row : ReadRows_(filePath)) settings_.push_back({NumberOf(row, 5)});
}

TrainProbabilitySetting TrainSettingLoader::GetProbabilitySetting() const {
  // Needed because back() on an empty vector is undefined behaviour.
  if (settings_.empty()) ThrowNoRow_();
  return settings_.back();
}

// Copies the values, so tables loaded later show only after another call. If a table has no rows,
// the call throws and the parts gathered before it stay replaced.
void ProbabilityLoader::Load() {
  auto& extra = set_.additionalProbabilitiesSetting;
  // Copied list by list, so the id in the set keeps its default 0; the gold record further down is
  // copied whole, with its id.
  extra.awardProbabilities = additional_->LoadAwardProbabilities();
  extra.countsProbabilities = additional_->LoadCountsProbabilities();
  extra.triggerProbabilities = additional_->LoadTriggerProbabilities();
  // Each log line follows the part it names, so the last line written shows how far the gathering
  // came.
  Logging::Log(LogLevelEnum::Info, "\t Normal once more cell:");
  set_.normalProbabilities.awardProbabilities = normal_->LoadAwardProbabilities();
  Logging::Log(LogLevelEnum::Info, "\t Normal cell:");
  set_.barProbabilities = bar_->LoadBarProb();
  Logging::Log(LogLevelEnum::Info, "\t Bar cell:");
  set_.fruitTresholdSetting = fruit_->GetSetting();
  Logging::Log(LogLevelEnum::Info, "\t Fruit award cell:");
  set_.goldSetting = gold_->GetSetting();
  Logging::Log(LogLevelEnum::Info, "\t Love award cell:");
  set_.trainSetting = train_->GetProbabilitySetting();
  Logging::Log(LogLevelEnum::Info, "\t Train cell:");
}

void LittlePirrinGameProbabilityLoaderModule::Load() {
  kernel_->Bind<ProbabilityToleranceChecker>().ToSelf();
  // One instance, so the set filled by Load is the one that later callers get from
  // GetProbabilitySet.
  kernel_->Bind<IProbabilityLoader>().To<ProbabilityLoader>().InSingletonScope();
}

ENGINE_DI_FACTORY(ProbabilityToleranceChecker)
ENGINE_DI_FACTORY(NormalProbabilityLoader)
ENGINE_DI_FACTORY(AdditionalProbabilityLoader)
ENGINE_DI_FACTORY(BarProbabilityLoader)
ENGINE_DI_FACTORY(GoldSettingLoader)
ENGINE_DI_FACTORY(TrainSettingLoader)
ENGINE_DI_FACTORY(ProbabilityLoader)

}  // namespace GameLogic::LittlePirrinGame
