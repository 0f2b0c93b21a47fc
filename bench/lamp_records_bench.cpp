// Recording one spin on the file-backed lamp tables: both recorders, with the four file rewrites (the
// persistent and daily lamp counts, the daily and persistent normal scores). It must stay under 1 ms, a
// sixteenth of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "achievements/localdata/consumed_treasure_record.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/localdata/lamp_records.h"
#include "achievements/records/lamp_recorders.h"
#include "achievements/records/record_tables_files_handler.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "slotgame/award/award_records.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/items/gambling_item_round_presenter.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/lamps/lamp_converters.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"

namespace {

namespace A = GameLogic::AchievementSystem;
namespace Feed = GameLogic::LittlePirrinGame;

// Builds the lamp and level tables on temporary folders, loads them through one handler, then
// times a count record and a score record of the same award. The holders kept in named variables
// tie the two halves together: the handler and the recorders share them, so what the handler sets
// up and loads is what the recorders work on. Everything but the two Record calls stays outside
// the timed loop.
void BM_RecordOneSpinOnLampFiles(benchmark::State& state) {
  // Declared first, so it is destroyed last, after the readers, holders and handler built on its
  // folders.
  TestSupport::TestFolders dirs;
  auto runtime = std::make_shared<Engine::Runtime>();
  auto csv = TestSupport::MakeCsvTableLoader(dirs.Folders());
  auto saver = [] { return std::make_shared<GameFramework::LocalDataSaver>(); };
  // The argument only carries the reader's type: callers pass a typed null pointer, which is never
  // dereferenced. Each reader gets two savers of its own, while the CSV loader and the runtime are
  // shared.
  auto lamp = [&](auto* type) {
    using Reader = std::remove_pointer_t<decltype(type)>;
    return std::make_shared<Reader>(csv, saver(), saver(), runtime);
  };
  auto level = [&](auto* type) {
    using Reader = std::remove_pointer_t<decltype(type)>;
    return std::make_shared<Reader>(csv, saver(), saver());
  };
  // Each call makes a new holder with its own reader, so two calls never share a table.
  auto scores = [&] {
    return std::make_shared<A::PersistentLampScoreLocalCSVHolder>(
        lamp(static_cast<A::PersistentLampScoreLocalCSVReader*>(nullptr)));
  };
  auto dailyScores = [&] {
    return std::make_shared<A::DailyLampScoreLocalCSVHolder>(
        lamp(static_cast<A::DailyLampScoreLocalCSVReader*>(nullptr)));
  };
  // Made before the persistent counts, whose constructor takes it; the count recorder below is
  // handed only the persistent holder.
  auto dailyCounts = std::make_shared<A::DailyLampCountLocalCSVHolder>(
      lamp(static_cast<A::DailyLampCountRecordLocalCSVReader*>(nullptr)));
  auto counts = std::make_shared<A::PersistentLampCountLocalCSVHolder>(
      dailyCounts, lamp(static_cast<A::PersistentLampCountRecordLocalCSVReader*>(nullptr)));
  auto normal = scores();
  auto dailyNormal = dailyScores();
  // The unnamed scores() and dailyScores() holders fill the handler's other score slots; no
  // recorder here is given them.
  A::RecordTablesFilesHandler handler(
      dirs.Folders(), dailyCounts, counts, normal, scores(), scores(), dailyNormal, dailyScores(),
      dailyScores(),
      std::make_shared<A::PersistentLevelClearedRecordLocalCSVHolder>(
          level(static_cast<A::PersistentLevelClearedRecordLocalCSVReader*>(nullptr))),
      std::make_shared<A::DailyLevelClearedRecordLocalCSVHolder>(
          level(static_cast<A::DailyLevelClearedRecordLocalCSVReader*>(nullptr))),
      std::make_shared<A::DailyConsumeTreasureLocalCsvHolder>(
          std::make_shared<A::DailyConsumedTreasureLocalCSVReader>(
              std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders()),
              std::make_shared<GameFramework::LocalDataSaver>(),
              std::make_shared<GameFramework::LocalDataSaver>())));
  handler.SetUp();
  handler.SetTotalRowsOfData(1);
  handler.LoadAllFromFile();

  // The fixed seed keeps runs comparable. The award's ids come from the same converter the
  // recorders hold.
  auto converter =
      std::make_shared<Feed::PositionIdAndLampEnumConverter>(std::make_shared<Engine::Random>(1));
  A::LampCountRecorder countRecorder(counts, converter, nullptr,
                                     std::make_shared<A::FeedAwardCountRecorder>());
  A::LampScoreRecorder scoreRecorder(
      normal, dailyNormal, converter, nullptr, std::make_shared<A::AwardTypeParser>(), nullptr,
      std::make_shared<A::FeedAwardScoreRecorder>(),
      std::make_shared<Feed::CandyExtraIntimacyCalculator>(std::make_shared<Feed::BigIntimacyCandyPresenter>(
          std::make_shared<Feed::GamblingItemRoundPresenter>(), nullptr, nullptr, nullptr)));
  auto award = std::make_shared<Feed::DrawAwardData>();
  // The award carries a position id, not the lamp enum, so the lamp is converted first.
  award->AwardID = converter->GetPositionIdFromLampEnum(Feed::LampEnum::Cherry);
  award->CurrentScore = 30;
  award->AdditionalAwards.push_back(
      {Feed::LampEnum::Apple, converter->GetPositionIdFromLampEnum(Feed::LampEnum::Apple), 10});
  // Nothing is reset between iterations, so each one records onto the tables the previous one
  // left.
  for (auto _ : state) {
    countRecorder.Record(award);
    scoreRecorder.Record(award);
  }
}
// In microseconds, the 1 ms limit reads as 1000.
BENCHMARK(BM_RecordOneSpinOnLampFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
