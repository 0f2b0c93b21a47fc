/*
 * Builds one RecordTablesFilesHandler over temp readers and, within the constructor, sets it up
 * and loads it, so declaring the struct is enough to get usable tables. The five holders kept as
 * members are the same objects the handler receives, which lets a test change a table from outside
 * and then work through the handler. The other holders are created inside the constructor call and
 * are not kept here.
 */
#pragma once
// The achievement record tables in memory (no file touched), set up and loaded as at the slot game's set-up,
// with the holders kept for a test to fill.
#include <memory>

#include "achievements/localdata/consumed_treasure_record.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/localdata/lamp_records.h"
#include "achievements/records/record_tables_files_handler.h"
#include "framework/application_folders.h"

namespace TestSupport {

struct InMemoryRecordTables {
  // The default member initialisers run before this body, so the holders passed below already
  // exist.
  InMemoryRecordTables() {
    namespace A = GameLogic::AchievementSystem;
    // Several parameters share one type, so swapping normalScores, onceMoreScores and
    // additionalScores would still compile and only mix up their tables.
    handler = std::make_shared<A::RecordTablesFilesHandler>(
        std::make_shared<GameFramework::ApplicationFolders>(), dailyCounts, persistentCounts, normalScores,
        onceMoreScores, additionalScores, std::make_shared<A::DailyLampScoreLocalCSVHolder>(Daily()),
        std::make_shared<A::DailyLampScoreLocalCSVHolder>(Daily()),
        std::make_shared<A::DailyLampScoreLocalCSVHolder>(Daily()),
        std::make_shared<A::PersistentLevelClearedRecordLocalCSVHolder>(
            std::make_shared<A::PersistentLevelClearedRecordLocalTempReader>()),
        std::make_shared<A::DailyLevelClearedRecordLocalCSVHolder>(
            std::make_shared<A::DailyLevelClearedRecordLocalTempReader>()),
        std::make_shared<A::DailyConsumeTreasureLocalCsvHolder>(
            std::make_shared<A::DailyConsumedTreasureLocalTempReader>()));
    handler->SetUp();
    handler->SetTotalRowsOfData(1);
    handler->LoadAllFromFile();
  }
  static std::shared_ptr<GameLogic::AchievementSystem::DailyLampScoreLocalTempReader> Daily() {
    return std::make_shared<GameLogic::AchievementSystem::DailyLampScoreLocalTempReader>();
  }
  // Makes a new holder and reader on each call, so the three score tables never share rows.
  static std::shared_ptr<GameLogic::AchievementSystem::PersistentLampScoreLocalCSVHolder> Scores() {
    return std::make_shared<GameLogic::AchievementSystem::PersistentLampScoreLocalCSVHolder>(
        std::make_shared<GameLogic::AchievementSystem::PersistentLampScoreLocalTempReader>());
  }

  // Must stay declared above persistentCounts: members are initialised in declaration order, and
  // that holder's initialiser already takes this pointer.
  std::shared_ptr<GameLogic::AchievementSystem::DailyLampCountLocalCSVHolder> dailyCounts =
      std::make_shared<GameLogic::AchievementSystem::DailyLampCountLocalCSVHolder>(
          std::make_shared<GameLogic::AchievementSystem::DailyLampCountRecordLocalTempReader>());
  std::shared_ptr<GameLogic::AchievementSystem::PersistentLampCountLocalCSVHolder> persistentCounts =
      std::make_shared<GameLogic::AchievementSystem::PersistentLampCountLocalCSVHolder>(
          dailyCounts,
          std::make_shared<GameLogic::AchievementSystem::PersistentLampCountRecordLocalTempReader>());
  std::shared_ptr<GameLogic::AchievementSystem::PersistentLampScoreLocalCSVHolder> normalScores = Scores();
  std::shared_ptr<GameLogic::AchievementSystem::PersistentLampScoreLocalCSVHolder> onceMoreScores = Scores();
  std::shared_ptr<GameLogic::AchievementSystem::PersistentLampScoreLocalCSVHolder> additionalScores =
      Scores();
  // Empty until the constructor body assigns it.
  std::shared_ptr<GameLogic::AchievementSystem::RecordTablesFilesHandler> handler;
};

}  // namespace TestSupport
