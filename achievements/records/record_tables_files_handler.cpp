/*
 * Connects the record holders to their files under the account folder and starts them in a fixed
 * order. ChapterQuestSetter drives the sequence: paths, then row counts, then loading, then the
 * score recorder. The handler keeps no record values itself; each query is passed to one
 * persistent holder. The holders are shared pointers, so other owners of the same holder work with
 * the path and data set through here.
 */
#include "achievements/records/record_tables_files_handler.h"

#include "achievements/localdata/consumed_treasure_record.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/localdata/lamp_records.h"
#include "achievements/records/lamp_recorders.h"
#include "engine/container/factory.h"
#include "framework/application_folders.h"

namespace GameLogic::AchievementSystem {

// Each group of three score holders shares one type, so swapping two arguments would still compile
// and send scores to the wrong file. The order is normal, once-more, additional, and it has to
// match the tags in Inject. The folders object is read here for the base path and is not kept.
RecordTablesFilesHandler::RecordTablesFilesHandler(
    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
    std::shared_ptr<IDailyLampCountLocalCSVHolder> dailyLampCounts,
    std::shared_ptr<IPersistentLampCountLocalCSVHolder> persistentLampCounts,
    std::shared_ptr<IPersistentLampScoreLocalCSVHolder> persistentNormalScores,
    std::shared_ptr<IPersistentLampScoreLocalCSVHolder> persistentOnceMoreScores,
    std::shared_ptr<IPersistentLampScoreLocalCSVHolder> persistentAdditionalScores,
    std::shared_ptr<IDailyLampScoreLocalCSVHolder> dailyNormalScores,
    std::shared_ptr<IDailyLampScoreLocalCSVHolder> dailyOnceMoreScores,
    std::shared_ptr<IDailyLampScoreLocalCSVHolder> dailyAdditionalScores,
    std::shared_ptr<IPersistentLevelClearedRecordLocalCSVHolder> persistentLevelCleared,
    std::shared_ptr<IDailyLevelClearedRecordLocalCSVHolder> dailyLevelCleared,
    std::shared_ptr<IDailyConsumeTreasureLocalCsvHolder> dailyConsumeTreasure)
    : filePath_(folders->persistentDataPath + "/AccountData"),
      dailyLampCountLocalCsvHolder_(std::move(dailyLampCounts)),
      persistentLampCountLocalCsvHolder_(std::move(persistentLampCounts)),
      normalAwardScore_(std::move(persistentNormalScores)),
      onceMoreAwardScore_(std::move(persistentOnceMoreScores)),
      additionalAwardScore_(std::move(persistentAdditionalScores)),
      dailyNormalAwardScore_(std::move(dailyNormalScores)),
      dailyOnceMoreAwardScore_(std::move(dailyOnceMoreScores)),
      dailyAdditionalAwardScore_(std::move(dailyAdditionalScores)),
      persistentLevelClearedRecordLocalCsvHolder_(std::move(persistentLevelCleared)),
      dailyLevelClearedRecordLocalCsvHolder_(std::move(dailyLevelCleared)),
      dailyConsumeTreasureLocalCsvHolder_(std::move(dailyConsumeTreasure)) {}

// Assigns paths without loading anything. With a persistent-data folder of "/data", the normal
// scores get "/data/AccountData/Achievement/AwardScore/NormalAwardScore.csv". The
// consumed-treasure holder is absent because its path is passed directly to its Load call.
void RecordTablesFilesHandler::SetUp() {
  dailyLampCountLocalCsvHolder_->SetFilePath(filePath_ + "/Achievement/DailyLampCountsRecordTable.csv");
  persistentLampCountLocalCsvHolder_->SetFilePath(filePath_ +
                                                  "/Achievement/PersistentLampCountsRecordTable.csv");
  normalAwardScore_->SetFilePath(filePath_ + "/Achievement/AwardScore/NormalAwardScore.csv");
  onceMoreAwardScore_->SetFilePath(filePath_ + "/Achievement/AwardScore/OnceMoreAwardScore.csv");
  additionalAwardScore_->SetFilePath(filePath_ + "/Achievement/AwardScore/AdditionalAwardScore.csv");
  dailyNormalAwardScore_->SetFilePath(filePath_ + "/Achievement/DailyRecords/DailyNormalAwardScore.csv");
  dailyOnceMoreAwardScore_->SetFilePath(filePath_ + "/Achievement/DailyRecords/DailyOnceMoreAwardScore.csv");
  dailyAdditionalAwardScore_->SetFilePath(filePath_ +
                                          "/Achievement/DailyRecords/DailyAdditionalAwardScore.csv");
  persistentLevelClearedRecordLocalCsvHolder_->SetFilePath(
      filePath_ + "/Achievement/LevelCleared/LevelClearedCounts.csv");
  dailyLevelClearedRecordLocalCsvHolder_->SetFilePath(
      filePath_ + "/Achievement/DailyRecords/DailyLevelClearedCounts.csv");
}

void RecordTablesFilesHandler::SetTotalRowsOfData(int rows) {
  // Persistent and daily score holders have different types and cannot share one braced list,
  // hence the two loops. The list copies the shared pointers, not the holders, so the setting
  // reaches the members' own objects.
  for (const auto& holder : {normalAwardScore_, onceMoreAwardScore_, additionalAwardScore_})
    holder->SetTotalRowsOfData(rows);
  for (const auto& holder : {dailyNormalAwardScore_, dailyOnceMoreAwardScore_, dailyAdditionalAwardScore_})
    holder->SetTotalRowsOfData(rows);
  // The daily lamp counts through the persistent holder.
  persistentLampCountLocalCsvHolder_->SetTotalRowsOfData(rows);
  persistentLevelClearedRecordLocalCsvHolder_->SetTotalRows(rows);
  // The same number is used for rows and for levels, so a call with 1 asks for one row and one
  // level column.
  persistentLevelClearedRecordLocalCsvHolder_->SetTotalLevelCounts(rows);
  dailyLevelClearedRecordLocalCsvHolder_->SetTotalRows(rows);
  dailyLevelClearedRecordLocalCsvHolder_->SetTotalLevelCounts(rows);
}

// Needs SetUp first, because these Load calls take no path, and SetTotalRowsOfData first, because
// files that are missing are created with those counts.
void RecordTablesFilesHandler::LoadAllFromFile() {
  for (const auto& holder : {normalAwardScore_, additionalAwardScore_, onceMoreAwardScore_}) holder->Load();
  for (const auto& holder : {dailyNormalAwardScore_, dailyAdditionalAwardScore_, dailyOnceMoreAwardScore_})
    holder->Load();
  // Loads the persistent lamp counts, then today's.
  persistentLampCountLocalCsvHolder_->Load();
  persistentLevelClearedRecordLocalCsvHolder_->Load();
  dailyLevelClearedRecordLocalCsvHolder_->Load();
  // The one holder that receives its path at load time, so a change to this file's location
  // belongs here and not in SetUp.
  dailyConsumeTreasureLocalCsvHolder_->Load(filePath_ + "/Achievement/DailyConsumedTreasure.csv");
}

// Answered by the persistent holder alone; the daily holder kept beside it is not asked.
int RecordTablesFilesHandler::GetCountRecord(const std::vector<LittlePirrinGame::LampEnum>& lamps) const {
  return persistentLampCountLocalCsvHolder_->GetLampsTotalCounts(lamps);
}

// The three score getters differ just in the table they ask. None of them adds the award kinds
// together, so a caller that wants a combined score has to sum the three results.
int RecordTablesFilesHandler::GetLampScoreOfNormalAward(
    const std::vector<LittlePirrinGame::LampEnum>& lamps) const {
  return normalAwardScore_->GetLampEnumScores(lamps);
}

// Reads the once-more table, which SetUp placed in OnceMoreAwardScore.csv.
int RecordTablesFilesHandler::GetLampScoreOfOnceMoreAward(
    const std::vector<LittlePirrinGame::LampEnum>& lamps) const {
  return onceMoreAwardScore_->GetLampEnumScores(lamps);
}

// Reads the additional-award table, separate from both the normal and the once-more scores.
int RecordTablesFilesHandler::GetLampScoreOfAdditionalAward(
    const std::vector<LittlePirrinGame::LampEnum>& lamps) const {
  return additionalAwardScore_->GetLampEnumScores(lamps);
}

// The order matters: loading depends on the paths and the row counts, and the score recorder is
// set up once the load calls have returned.
void ChapterQuestSetter::SetUp() {
  recordTablesFilesHandler_->SetUp();
  // One data row is enough, as the value operations of the record tables work on row 0.
  recordTablesFilesHandler_->SetTotalRowsOfData(1);
  recordTablesFilesHandler_->LoadAllFromFile();
  lampScoreRecorder_->SetUp();
}

ENGINE_DI_FACTORY(RecordTablesFilesHandler)
ENGINE_DI_FACTORY(ChapterQuestSetter)

}  // namespace GameLogic::AchievementSystem
