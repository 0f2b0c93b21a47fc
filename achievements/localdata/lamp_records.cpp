/*
 * Builds the lamp file readers and carries out the holder steps that need more than one call. A
 * file reader fills its table through the loading handler and writes the same table through its
 * saver, so its path must be set before either runs. The persistent count holder passes loads,
 * saves, row totals and increases on to the daily holder, while server counts stop at its own
 * reader. The daily holders reset by zeroing first and saving second.
 */
#include "achievements/localdata/lamp_records.h"

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localdata/local_data_saver.h"

namespace GameLogic::AchievementSystem {

namespace {

// Pushes one record per lamp number, from 0 to kLampEnumCount - 1, so a record's position equals
// its lamp number. It serves both row types because each offers records_ and Make.
template <class Row>
Row ZeroRow() {
  Row row;
  for (int lamp = 0; lamp < LittlePirrinGame::kLampEnumCount; ++lamp)
    row.records_.push_back(Row::Make(lamp, 0));
  return row;
}

}  // namespace

template <class Values, class Table>
LampRecordLocalCSVReader<Values, Table>::LampRecordLocalCSVReader(
    std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
    std::shared_ptr<GameFramework::LocalDataSaver> initializerWriter,
    std::shared_ptr<GameFramework::LocalDataSaver> saverWriter, std::shared_ptr<Engine::Runtime> runtime)
    : Values(nullptr),
      loadingHandler_(std::make_shared<LampRecordTableLoadingHandler<Table>>(
          std::make_shared<LampRecordFileInitializer>(
              std::make_shared<RecordFileInitializer>(std::move(initializerWriter))),
          std::make_shared<RecordTableCSVLoader<Table>>(std::move(csvTableLoader)), std::move(runtime))),
      saver_(std::make_shared<RecordTableSaver>(std::move(saverWriter))) {
  // The base is built before loadingHandler_ exists, so it starts with a null table and gets the
  // loader's here. Both then share one table: what Load reads is what the value operations change
  // and Save writes.
  this->table_ = loadingHandler_->GetTable();
}

template <class Values, class Table>
void LampRecordLocalCSVReader<Values, Table>::SetFilePath(const std::string& path) {
  filePath_ = path;
  // The saver is told the path here, while Load hands filePath_ to the loading handler; updating
  // just one would read from one file and write to another.
  saver_->SetFilePath(path);
}

template <class IReader>
void LampCountRecordLocalTempReaderBase<IReader>::Load() {
  this->table_->Add(ZeroRow<LampCountRecords>());
}

template <class IReader>
void LampScoreRecordLocalTempReaderBase<IReader>::Load() {
  this->table_->Add(ZeroRow<LampScoreRecords>());
}

// The template bodies above stand in a source file, so each reader base has to be instantiated
// here for code elsewhere to link; a new interface needs its own line.
template class LampRecordLocalCSVReader<LampCountRecordValues<IPersistentLampCountRecordLocalCSVReader>,
                                        LampCountRecordTable>;
template class LampRecordLocalCSVReader<LampCountRecordValues<IDailyLampCountRecordLocalCSVReader>,
                                        LampCountRecordTable>;
template class LampRecordLocalCSVReader<LampScoreRecordValues<IPersistentLampScoreLocalCSVReader>,
                                        LampScoreRecordTable>;
template class LampRecordLocalCSVReader<LampScoreRecordValues<IDailyLampScoreLocalCSVReader>,
                                        LampScoreRecordTable>;
template class LampCountRecordLocalTempReaderBase<IPersistentLampCountRecordLocalCSVReader>;
template class LampCountRecordLocalTempReaderBase<IDailyLampCountRecordLocalCSVReader>;
template class LampScoreRecordLocalTempReaderBase<IPersistentLampScoreLocalCSVReader>;
template class LampScoreRecordLocalTempReaderBase<IDailyLampScoreLocalCSVReader>;

void DailyLampCountLocalCSVHolder::InitAndSave() {
  dailyLampCountRecordLocalCsvReader_->InitializeTable();
  dailyLampCountRecordLocalCsvReader_->Save();
}

void PersistentLampCountLocalCSVHolder::Load() {
  // Both files are read, so a caller that also loads the daily holder itself would add a further
  // row there.
  persistentLampCountRecordLocalCsvReader_->Load();
  dailyLampCountLocalCsvHolder_->Load();
}

void PersistentLampCountLocalCSVHolder::Save() {
  persistentLampCountRecordLocalCsvReader_->Save();
  dailyLampCountLocalCsvHolder_->Save();
}

void PersistentLampCountLocalCSVHolder::SetTotalRowsOfData(int rows) {
  persistentLampCountRecordLocalCsvReader_->SetTotalRowsOfData(rows);
  dailyLampCountLocalCsvHolder_->SetTotalRowsOfData(rows);
}

void PersistentLampCountLocalCSVHolder::IncreaseCountsOfLamp(LampEnum lamp, int amount) {
  // With a count of 0 here and 5 today, an amount of 2 gives 2 and 7.
  persistentLampCountRecordLocalCsvReader_->IncreaseCountsOfLamp(lamp, amount);
  dailyLampCountLocalCsvHolder_->IncreaseCountsOfLamp(lamp, amount);
}

void PersistentLampCountLocalCSVHolder::SetLampCountsFromServer(const std::vector<int>& counts) {
  // Stops at the shorter list: three counts set the lamps at award-record indexes 0 to 2 and leave
  // the others as they were.
  for (std::size_t i = 0; i < counts.size() && i < kAwardRecordOrder.size(); ++i)
    persistentLampCountRecordLocalCsvReader_->SetCountsOfLamp(kAwardRecordOrder[i], counts[i]);
}

void DailyLampScoreLocalCSVHolder::InitAndSave() {
  dailyLampScoreLocalCsvReader_->InitializeTable();
  dailyLampScoreLocalCsvReader_->Save();
}

ENGINE_DI_FACTORY(PersistentLampCountRecordLocalCSVReader)
ENGINE_DI_FACTORY(DailyLampCountRecordLocalCSVReader)
ENGINE_DI_FACTORY(PersistentLampCountRecordLocalTempReader)
ENGINE_DI_FACTORY(DailyLampCountRecordLocalTempReader)
ENGINE_DI_FACTORY(PersistentLampScoreLocalCSVReader)
ENGINE_DI_FACTORY(DailyLampScoreLocalCSVReader)
ENGINE_DI_FACTORY(PersistentLampScoreLocalTempReader)
ENGINE_DI_FACTORY(DailyLampScoreLocalTempReader)
ENGINE_DI_FACTORY(DailyLampCountLocalCSVHolder)
ENGINE_DI_FACTORY(PersistentLampCountLocalCSVHolder)
ENGINE_DI_FACTORY(PersistentLampScoreLocalCSVHolder)
ENGINE_DI_FACTORY(DailyLampScoreLocalCSVHolder)

}  // namespace GameLogic::AchievementSystem
