/*
 * Binds the record services into the scene's kernel, sharing one instance of those that several
 * users must see in the same state and making the small helpers per request.
 */
#include "achievements/record_achievement_module.h"

#include "achievements/record_table_finder.h"
#include "achievements/records/lamp_recorders.h"
#include "achievements/records/record_tables_files_handler.h"

namespace GameLogic::AchievementSystem {

void RecordAchievementModule::Load() {
  auto& k = *kernel_;
  k.Bind<ChapterQuestSetter>().ToSelf().InSingletonScope();
  k.Bind<RecordTablesFilesHandler>().ToSelf().InSingletonScope();
  k.Bind<LampScoreRecorder>().ToSelf().InSingletonScope();
  k.Bind<LampCountRecorder>().ToSelf().InSingletonScope();
  k.Bind<RecordTableFinder>().ToSelf().InSingletonScope();
  // Shared, so whoever calls ParseAwardType runs the actions that RecordTableFinder::SetUp
  // registered on this instance.
  k.Bind<RecordScoreSourceParser>().ToSelf().InSingletonScope();
  // Made anew for each object that asks: each keeps only its owner's state.
  k.Bind<RecordFeedAwardCountHandler>().ToSelf();
  k.Bind<RecordLampEnumParser>().ToSelf();
  k.Bind<AwardTypeParser>().ToSelf();
}

}  // namespace GameLogic::AchievementSystem
