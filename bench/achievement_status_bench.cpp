// The achievement status check over the shipped tables, with the file readers of the records it reads on
// every query (today's quest intimacy and bubble games) and the claimed-flag files: every tab's rows built
// and the marks set. It must stay under 2 ms, an eighth of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "achievements/achievement_status.h"
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "achievements/definitions/achievement_csv_loader.h"
#include "achievements/definitions/achievement_settings.h"
#include "achievements/definitions/daily_achievement_setting.h"
#include "achievements/definitions/game_treasure_sprite_getter.h"
#include "achievements/localdata/achievement_records.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/progress/achievement_progress.h"
#include "achievements/progress/achievement_protocol_holders.h"
#include "achievements/record_table_finder.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_define.h"
#include "facilities/build_facility_setting_table.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/records/pet_records.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "shop/draw_goods_setting_table.h"
#include "support/csv_loaders.h"
#include "support/fakes.h"
#include "support/test_folders.h"
#include "ui/widgets/ui_button_view.h"

namespace {

namespace A = GameLogic::AchievementSystem;

// The apparel award pictures, without the apparel tables.
class ApparelPictures : public TestSupport::NullBuilt<GameLogic::ApparelSystem::PetApparelInfoFinder> {
 public:
  // Gives the same default-built define for whatever id is asked, so an apparel award still goes
  // through the finder but finds no definition data behind it.
  GameLogic::ApparelSystem::PetApparelDefine FindApparelDefine(int) const override { return {}; }
};

// The warehouse gets `count` copies of one sprite, so `count` sets how many positions can be
// looked up: Sprites(4) fills positions 0 to 3.
std::shared_ptr<GameUI::SpriteWareHouse> Sprites(int count) {
  auto sprites = std::make_shared<GameUI::SpriteWareHouse>();
  sprites->SetSprites(std::vector<Engine::Sprite>(count, Engine::Sprite("Award")));
  return sprites;
}

// Wires the whole check by hand and times nothing but the check itself. The same holder objects
// are passed to several classes on purpose: what a load or setter puts into one of them is what
// the finders and the parser see later, so a second instance in one place would leave that reader
// without the data.
void BM_AchievementStatusCheckOverTheShippedTables(benchmark::State& state) {
  // Declared first so that it is destroyed last, after the loaders, savers and holders that work
  // in its folder.
  TestSupport::TestFolders dirs;
  auto folders = TestSupport::ShippedAssets();
  // Tables come from the shipped assets, but record files go to the test's own folder. The path is
  // replaced before the loaders and readers below are built on `folders`.
  folders->persistentDataPath = dirs.Folders()->persistentDataPath;
  auto csv = TestSupport::MakeCsvTableLoader(folders);
  auto loader = std::make_shared<GameFramework::LocalDataLoader>(folders);
  // Each call makes a new saver, so no two readers share one, while the single `loader` serves
  // them all.
  auto saver = [] { return std::make_shared<GameFramework::LocalDataSaver>(); };
  // Starts empty and is filled through the DailyAchievementSettingLoader further down. The daily
  // record reader, the daily content finder and the progress parser hold this same table.
  auto settings = std::make_shared<A::DailyAchievementSettingTableHolder>();
  // Serves three of the four content finders and the parser; the daily finder takes `settings` in
  // its place.
  auto tabs = std::make_shared<A::InteractiveAndPetAchievementSettingLoader>(csv);
  auto lampCount =
      std::make_shared<A::LampCountAchievementLoader>(csv, std::make_shared<A::RecordLampEnumParser>());
  auto intimacy = std::make_shared<A::IntimacyScoreAchievementLoader>(csv);
  auto spent = std::make_shared<A::ConsumedTreasureAchievementLoader>(csv);
  auto interactions = std::make_shared<A::PetInteractiveAchievementLoader>(csv);
  auto petLevel = std::make_shared<A::PetLevelAchievementLoader>(csv);
  auto bubbleGames = std::make_shared<A::PetBubbleGameAchievementLoader>(csv);
  auto roomLevel = std::make_shared<A::PetRoomLevelAchievementLoader>(csv);
  auto pinBallGames = std::make_shared<A::PinBallGameAchievementLoader>(csv);
  auto daily = std::make_shared<A::DailyAchievementRecordLocalTxtHolder>(
      std::make_shared<A::DailyAchievementRecordLocalTxtReader>(settings, saver(), loader));
  auto feedPetClaims = std::make_shared<A::InteractiveAchievementRecordLocalTxtHolder>(
      std::make_shared<A::InteractiveAchievementRecordLocalTxtReader>(saver(), loader));
  auto petClaims = std::make_shared<A::PetLevelAchievementRecordLocalTxtHolder>(
      std::make_shared<A::PetAchievementRecordLocalTxtReader>(saver(), loader));
  auto bubbleClaims = std::make_shared<A::BubbleGameAchievementRecordLocalTxtHolder>(
      std::make_shared<A::BubbleGameAchievementRecordLocalTxtReader>(saver(), loader));
  auto dailyPinBall = std::make_shared<A::DailyPinBallGameLocalTxtHolder>(
      std::make_shared<A::DailyPinBallGameRecordLocalTxtReader>(loader, saver(), folders));
  // The AchievementCsvLoader is a temporary that lasts for this one statement. What it loads stays
  // in the shared loaders and holders passed to it, so these same pointers have to be used from
  // here on.
  A::AchievementCsvLoader(folders, lampCount, intimacy, spent, interactions, petLevel, bubbleGames, roomLevel,
                          pinBallGames, tabs,
                          std::make_shared<A::DailyAchievementSettingLoader>(csv, settings), daily,
                          feedPetClaims, petClaims, bubbleClaims, dailyPinBall)
      .Load();
  auto dailyIntimacy = std::make_shared<A::DailyGainIntimacyRecordLocalTxtHolder>(
      std::make_shared<A::DailyGainIntimacyRecordLocalTxtReader>(loader, saver(), folders));
  // This holder is not among those given to AchievementCsvLoader, so its default data is written
  // here, before the first check asks for it. The bubble game holder below is treated the same
  // way.
  dailyIntimacy->WriteDefaultData();
  auto dailyBubbles = std::make_shared<A::DailyPetBubbleGameLocalTxtHolder>(
      std::make_shared<A::DailyPetBubbleGameRecordLocalTxtReader>(loader, saver(), folders));
  dailyBubbles->WriteDefaultData();
  // Shared by the persistent holder below and by the record getter, so that both work from one set
  // of daily counts.
  auto dailyLampCounts = std::make_shared<A::DailyLampCountLocalCSVHolder>(
      std::make_shared<A::DailyLampCountRecordLocalTempReader>());
  auto lampCounts = std::make_shared<A::PersistentLampCountLocalCSVHolder>(
      dailyLampCounts, std::make_shared<A::PersistentLampCountRecordLocalTempReader>());
  lampCounts->Load();
  auto dailyLevel = std::make_shared<A::DailyLevelClearedRecordLocalCSVHolder>(
      std::make_shared<A::DailyLevelClearedRecordLocalTempReader>());
  dailyLevel->Load();
  auto level = std::make_shared<A::PersistentLevelClearedRecordLocalCSVHolder>(
      std::make_shared<A::PersistentLevelClearedRecordLocalTempReader>());
  level->Load();
  auto bubbleCounts = std::make_shared<A::BubbleGameAchievementProtocolHolder>();
  // Four progress values are set straight in memory, with no server reply needed. The record
  // getter and the parser both receive this holder.
  bubbleCounts->SetProgressFromProtocol({3, 1, 4, 1});
  auto petList = std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  // The holders created inside this call, such as the ones for quest intimacy and purchase info,
  // stay as constructed: no reply or file is put into them, so their records add no progress of
  // their own.
  auto records = std::make_shared<A::AchievementRecordGetter>(
      lampCounts, level,
      std::make_shared<A::DailyConsumeTreasureLocalCsvHolder>(
          std::make_shared<A::DailyConsumedTreasureLocalTempReader>()),
      dailyLampCounts, dailyLevel, dailyBubbles, dailyPinBall, dailyIntimacy,
      std::make_shared<A::QuestIntimacyProtocolHolder>(),
      std::make_shared<A::GetPurchaseInfoProtocolHolder>(), bubbleCounts,
      std::make_shared<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder>(),
      std::make_shared<GameLogic::PetSlotSystem::PinBallGameRecordProtocolHolder>(), petList);
  // Takes the eight setting loaders that the Load above has filled. They are passed by position
  // and in another order than to AchievementCsvLoader.
  auto getter = std::make_shared<A::AchievementSettingGetter>(lampCount, interactions, spent, petLevel,
                                                              intimacy, bubbleGames, roomLevel, pinBallGames);
  // The facility and draw goods tables are new and nothing is loaded into them; only the three
  // sprite warehouses are given content.
  auto sprites = std::make_shared<A::GameTreasureSpriteGetter>(
      Sprites(4), Sprites(2), Sprites(5), std::make_shared<ApparelPictures>(),
      std::make_shared<GameLogic::FacilitySystem::BuildFacilitySettingTable>(),
      std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>());
  auto parser = std::make_shared<A::AchievementProgressParser>(tabs, settings, bubbleCounts);
  // One finder for each kind of achievement. All four share the settings getter, the records and
  // the sprites, and differ in their claim holder; the pet finder also needs the pet list.
  A::AchievementStatusChecker checker(
      std::make_shared<A::DailyAchievementContentFinder>(getter, records, sprites, settings, daily),
      std::make_shared<A::InterActiveAchievementContentFinder>(getter, records, sprites, tabs, feedPetClaims),
      std::make_shared<A::PetAchievementContentFinder>(getter, records, sprites, tabs, petClaims, petList),
      std::make_shared<A::BubbleGameAchievementContentFinder>(getter, records, sprites, tabs, bubbleClaims),
      parser);
  // All setup lies outside the loop. Nothing is reset between iterations, so each check runs on
  // the state the one before it left.
  for (auto _ : state) checker.CheckNotify();
}
// Reported in microseconds, so the 2 ms limit reads as 2000.
BENCHMARK(BM_AchievementStatusCheckOverTheShippedTables)->Unit(benchmark::kMicrosecond);

}  // namespace
