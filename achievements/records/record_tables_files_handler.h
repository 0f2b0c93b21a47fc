#pragma once
// The owner of the record tables' paths: it names the ten lamp and level files, gives them their row
// counts and loads them (and today's spending) at the slot game's set-up, and reads the all-time lamp tables
// for the finder.
#include <memory>
#include <string>
#include <vector>

#include "achievements/localdata/lamp_score_tags.h"
#include "engine/container/deps.h"
#include "slotgame/lamps/lamp_enum.h"

namespace GameFramework {
struct ApplicationFolders;
}

namespace GameLogic::AchievementSystem {

class IDailyConsumeTreasureLocalCsvHolder;
class IDailyLampCountLocalCSVHolder;
class IDailyLampScoreLocalCSVHolder;
class IDailyLevelClearedRecordLocalCSVHolder;
class IPersistentLampCountLocalCSVHolder;
class IPersistentLampScoreLocalCSVHolder;
class IPersistentLevelClearedRecordLocalCSVHolder;
class LampScoreRecorder;

class RecordTablesFilesHandler {
 public:
  template <class Tag>
  using Persistent = Engine::DI::Tagged<IPersistentLampScoreLocalCSVHolder, Tag>;
  template <class Tag>
  using Daily = Engine::DI::Tagged<IDailyLampScoreLocalCSVHolder, Tag>;
  using Inject = Engine::DI::Deps<
      GameFramework::ApplicationFolders, IDailyLampCountLocalCSVHolder, IPersistentLampCountLocalCSVHolder,
      Persistent<NormalAwardScoreDataTableHandlerTag>, Persistent<OnceMoreAwardScoreRecordTableHandlerTag>,
      Persistent<AdditionalAwardScoreRecordTableHandlerTag>, Daily<NormalAwardScoreDataTableHandlerTag>,
      Daily<OnceMoreAwardScoreRecordTableHandlerTag>, Daily<AdditionalAwardScoreRecordTableHandlerTag>,
      IPersistentLevelClearedRecordLocalCSVHolder, IDailyLevelClearedRecordLocalCSVHolder,
      IDailyConsumeTreasureLocalCsvHolder>;
  RecordTablesFilesHandler(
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
      std::shared_ptr<IDailyConsumeTreasureLocalCsvHolder> dailyConsumeTreasure);
  // Gives every table its path below the persistent-data folder's "/AccountData".
  void SetUp();
  // Data rows of new files (and level columns of new level files).
  void SetTotalRowsOfData(int rows);
  // Loads every table, then today's spending, creating missing files.
  void LoadAllFromFile();
  // Sums over the lamps (each entry counted) of the all-time lamp counts and the three all-time score
  // tables.
  int GetCountRecord(const std::vector<LittlePirrinGame::LampEnum>& lamps) const;
  int GetLampScoreOfNormalAward(const std::vector<LittlePirrinGame::LampEnum>& lamps) const;
  int GetLampScoreOfOnceMoreAward(const std::vector<LittlePirrinGame::LampEnum>& lamps) const;
  int GetLampScoreOfAdditionalAward(const std::vector<LittlePirrinGame::LampEnum>& lamps) const;

 private:
  std::string filePath_;
  std::shared_ptr<IDailyLampCountLocalCSVHolder> dailyLampCountLocalCsvHolder_;
  std::shared_ptr<IPersistentLampCountLocalCSVHolder> persistentLampCountLocalCsvHolder_;
  std::shared_ptr<IPersistentLampScoreLocalCSVHolder> normalAwardScore_;
  std::shared_ptr<IPersistentLampScoreLocalCSVHolder> onceMoreAwardScore_;
  std::shared_ptr<IPersistentLampScoreLocalCSVHolder> additionalAwardScore_;
  std::shared_ptr<IDailyLampScoreLocalCSVHolder> dailyNormalAwardScore_;
  std::shared_ptr<IDailyLampScoreLocalCSVHolder> dailyOnceMoreAwardScore_;
  std::shared_ptr<IDailyLampScoreLocalCSVHolder> dailyAdditionalAwardScore_;
  std::shared_ptr<IPersistentLevelClearedRecordLocalCSVHolder> persistentLevelClearedRecordLocalCsvHolder_;
  std::shared_ptr<IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecordLocalCsvHolder_;
  std::shared_ptr<IDailyConsumeTreasureLocalCsvHolder> dailyConsumeTreasureLocalCsvHolder_;
};
ENGINE_DI_FACTORY_DECL(RecordTablesFilesHandler)

// The slot game's set-up of its records: the table paths, one data row each, the loads, then the score
// recorder.
class ChapterQuestSetter {
 public:
  using Inject = Engine::DI::Deps<RecordTablesFilesHandler, LampScoreRecorder>;
  ChapterQuestSetter(std::shared_ptr<RecordTablesFilesHandler> recordTablesFilesHandler,
                     std::shared_ptr<LampScoreRecorder> lampScoreRecorder)
      : recordTablesFilesHandler_(std::move(recordTablesFilesHandler)),
        lampScoreRecorder_(std::move(lampScoreRecorder)) {}
  void SetUp();

 private:
  std::shared_ptr<RecordTablesFilesHandler> recordTablesFilesHandler_;
  std::shared_ptr<LampScoreRecorder> lampScoreRecorder_;
};
ENGINE_DI_FACTORY_DECL(ChapterQuestSetter)

}  // namespace GameLogic::AchievementSystem
