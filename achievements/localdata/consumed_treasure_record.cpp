/*
 * Turns a two-line CSV file into a pair of counters and back. Load parses the second line into the
 * record the reader holds; each increase changes that record and rewrites the file from it, so
 * memory is the working copy and the file follows. The path is learnt only through Load, which
 * therefore has to come before any saving call. The temp reader does the same arithmetic without a
 * file.
 */
#include "achievements/localdata/consumed_treasure_record.h"

#include <filesystem>
#include <vector>

#include "achievements/records/record_files.h"
#include "achievements/records/record_tables.h"
#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"

namespace GameLogic::AchievementSystem {

void ConsumedTreasureSaver::Save(const std::string& path, const std::string& title,
                                 const ConsumedTreasureRecord& record) {
  localDataSaver_->SetFilePath(path);
  // With 30 coins and 5 diamonds the text is the title line followed by "30,5". The order must
  // match the pieces that the loader takes by position, coins first.
  localDataSaver_->WriteRecordLine(title + "\n" + std::to_string(record.coinAmount_) + "," +
                                   std::to_string(record.diamondAmount_));
}

ConsumedTreasureLoader::ConsumedTreasureLoader(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                               std::shared_ptr<RecordFileInitializer> recordFileInitializer)
    : dataLoader_(std::move(dataLoader)), recordFileInitializer_(std::move(recordFileInitializer)) {
  // The initializer needs the title and shape before Load can ask it for a new file. Two counts in
  // one row are the values line that Load expects under the title.
  recordFileInitializer_->SetRecordTitle(title_);
  recordFileInitializer_->SetRecordCounts(2);
  recordFileInitializer_->SetTotalRows(1);
}

ConsumedTreasureRecord ConsumedTreasureLoader::Load(const std::string& path) {
  // Stored before anything can throw, so that the reader's fallback Save after a failed load still
  // has a path to write to.
  filePath_ = path;
  std::error_code error;
  // With an error_code, exists returns false on failure instead of throwing, so a path that cannot
  // be examined is treated like a missing file.
  if (!std::filesystem::exists(path, error)) recordFileInitializer_->CreateInitialFile(path);
  const std::vector<std::string> lines = dataLoader_->LoadFile(path);
  if (lines.size() < 2)
    throw GameFramework::Exception("consumed treasure record file is broken, file path: " + path);
  // Index 0 is the title line, which is not compared with title_. Pieces after the second are
  // ignored: "30,5,9" loads as 30 and 5.
  const std::vector<std::string> pieces = GameFramework::SplitAt(lines[1], ',');
  if (pieces.size() < 2)
    throw GameFramework::FormatException("the values line of " + path + " holds fewer than two values");
  ConsumedTreasureRecord record;
  record.coinAmount_ = GameFramework::ParseIntCell(pieces[0]);
  record.diamondAmount_ = GameFramework::ParseIntCell(pieces[1]);
  return record;
}

ConsumedTreasureLocalCSVReaderBase::ConsumedTreasureLocalCSVReaderBase(
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::LocalDataSaver> initializerWriter,
    std::shared_ptr<GameFramework::LocalDataSaver> saverWriter)
    : saver_(std::make_shared<ConsumedTreasureSaver>(std::move(saverWriter))),
      loader_(std::make_shared<ConsumedTreasureLoader>(
          std::move(dataLoader), std::make_shared<RecordFileInitializer>(std::move(initializerWriter)))) {}

void ConsumedTreasureLocalCSVReaderBase::Load(const std::string& path) {
  try {
    // A successful load returns from inside the try block; only a failure reaches the reset below.
    record_ = loader_->Load(path);
    return;
  } catch (const std::exception& failure) {
    LogCannotAnalyzeRecordTable(path, failure);
  }
  // Today's counts are lost with the broken file; the record starts again at 0.
  record_ = {};
  // Runs outside the try block, so an exception from this save leaves Load. That includes the one
  // for an empty path.
  Save();
}

void ConsumedTreasureLocalCSVReaderBase::IncreaseConsumedDiamond(int amount) {
  record_.diamondAmount_ = SaturatingAdd(record_.diamondAmount_, amount);
  Save();
}

void ConsumedTreasureLocalCSVReaderBase::IncreaseConsumedCoin(int amount) {
  record_.coinAmount_ = SaturatingAdd(record_.coinAmount_, amount);
  Save();
}

void ConsumedTreasureLocalCSVReaderBase::Save() {
  if (loader_->FilePath().empty()) throw GameFramework::IOException("filePath is null");
  saver_->Save(loader_->FilePath(), loader_->Title(), record_);
}

void ConsumedTreasureLocalTempReaderBase::IncreaseConsumedDiamond(int amount) {
  consumedTreasureRecord_.diamondAmount_ = SaturatingAdd(consumedTreasureRecord_.diamondAmount_, amount);
}

void ConsumedTreasureLocalTempReaderBase::IncreaseConsumedCoin(int amount) {
  consumedTreasureRecord_.coinAmount_ = SaturatingAdd(consumedTreasureRecord_.coinAmount_, amount);
}

ENGINE_DI_FACTORY(DailyConsumedTreasureLocalCSVReader)
ENGINE_DI_FACTORY(DailyConsumedTreasureLocalTempReader)
ENGINE_DI_FACTORY(DailyConsumeTreasureLocalCsvHolder)

}  // namespace GameLogic::AchievementSystem
