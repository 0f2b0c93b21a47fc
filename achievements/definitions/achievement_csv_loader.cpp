/*
 * Runs the whole start-up sequence for achievement data: first the tables under assetPath, then
 * the record files under persistentDataPath. The tables come first because two of the record
 * holders are sized from the tab table's rows. Nothing is returned or caught here, so an exception
 * from one step ends the sequence and leaves the later steps undone.
 */
#include "achievements/definitions/achievement_csv_loader.h"

#include <string>

#include "achievements/definitions/achievement_settings.h"
#include "achievements/localdata/claimed_flag_records.h"
#include "achievements/localdata/daily_play_records.h"
#include "engine/container/factory.h"
#include "framework/application_folders.h"

namespace GameLogic::AchievementSystem {

namespace {

// The bubble-game tab always has one row per bubble game.
constexpr int kBubbleGameRecords = 4;

}  // namespace

// Only stores the pointers; no file is touched and no path is read until Load runs.
AchievementCsvLoader::AchievementCsvLoader(
    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
    std::shared_ptr<LampCountAchievementLoader> lampCount,
    std::shared_ptr<IntimacyScoreAchievementLoader> intimacyScore,
    std::shared_ptr<ConsumedTreasureAchievementLoader> consumedTreasure,
    std::shared_ptr<PetInteractiveAchievementLoader> petInteractive,
    std::shared_ptr<PetLevelAchievementLoader> petLevel,
    std::shared_ptr<PetBubbleGameAchievementLoader> petBubbleGame,
    std::shared_ptr<PetRoomLevelAchievementLoader> petRoomLevel,
    std::shared_ptr<PinBallGameAchievementLoader> pinBallGame,
    std::shared_ptr<InteractiveAndPetAchievementSettingLoader> tabs,
    std::shared_ptr<DailyAchievementSettingLoader> dailyTab,
    std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyAchievementRecord,
    std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> interactiveAchievementRecord,
    std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> petLevelAchievementRecord,
    std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> bubbleGameAchievementRecord,
    std::shared_ptr<IDailyPinBallGameLocalTxtHolder> dailyPinBallGame)
    : folders_(std::move(folders)),
      lampCountAchievementLoader_(std::move(lampCount)),
      intimacyScoreAchievementLoader_(std::move(intimacyScore)),
      consumedTreasureAchievementLoader_(std::move(consumedTreasure)),
      petInteractiveAchievementLoader_(std::move(petInteractive)),
      petLevelAchievementLoader_(std::move(petLevel)),
      petBubbleGameAchievementLoader_(std::move(petBubbleGame)),
      petRoomLevelAchievementLoader_(std::move(petRoomLevel)),
      pinBallGameAchievementLoader_(std::move(pinBallGame)),
      interactiveAndPetAchievementSettingLoader_(std::move(tabs)),
      dailyAchievementSettingLoader_(std::move(dailyTab)),
      dailyAchievementRecordLocalTxtHolder_(std::move(dailyAchievementRecord)),
      interactiveAchievementRecordLocalTxtHolder_(std::move(interactiveAchievementRecord)),
      petLevelAchievementRecordLocalTxtHolder_(std::move(petLevelAchievementRecord)),
      bubbleGameAchievementRecordLocalTxtHolder_(std::move(bubbleGameAchievementRecord)),
      dailyPinBallGameLocalTxtHolder_(std::move(dailyPinBallGame)) {}

// Meant to run once per set of loaders, since their lists grow with each Load. A second run would
// double the tab slots and the record totals taken from them: 5 slots would ask for 10 records.
void AchievementCsvLoader::Load() {
  // Ends with a slash, so the file names follow directly; the records path below has none, so its
  // pieces start with one.
  const std::string assets = folders_->assetPath + "/Achievement/";
  // The number in the file name matches the kind's place in AchievementTypeName, from 0 for
  // LampCount to 7 for PinBallGame. Each loader expects its own column layout, so the files can't
  // be swapped.
  lampCountAchievementLoader_->Load(assets + "Quest0_def.csv");
  intimacyScoreAchievementLoader_->Load(assets + "Quest1_def.csv");
  consumedTreasureAchievementLoader_->Load(assets + "Quest2_def.csv");
  petInteractiveAchievementLoader_->Load(assets + "Quest3_def.csv");
  petLevelAchievementLoader_->Load(assets + "Quest4_def.csv");
  petBubbleGameAchievementLoader_->Load(assets + "Quest5_def.csv");
  petRoomLevelAchievementLoader_->Load(assets + "Quest6_def.csv");
  pinBallGameAchievementLoader_->Load(assets + "Quest7_def.csv");
  // Has to be loaded before the record totals below are taken from its slots; otherwise they would
  // be 0.
  interactiveAndPetAchievementSettingLoader_->Load(assets + "AchievementUI/Quest_tag_def.csv");
  dailyAchievementSettingLoader_->Load(assets + "AchievementUI/Daily_quest_tag_def.csv");

  const std::string records = folders_->persistentDataPath + "/AccountData/Achievement";
  // This holder takes its path in Load itself and is given no total, unlike the three that follow.
  dailyAchievementRecordLocalTxtHolder_->Load(records + "/DailyUISettingRecord/DailyUISettingRecord.txt");
  // LoadAchievementRecord takes no arguments, so the path and the total are set before it is
  // called.
  interactiveAchievementRecordLocalTxtHolder_->SetFilePath(
      records + "/InteractiveRecord/InteractiveAchievementRecord.txt");
  // One record per slot of tag 1: six such rows in the tab table give a total of 6.
  interactiveAchievementRecordLocalTxtHolder_->SetTotalRecords(
      static_cast<int>(interactiveAndPetAchievementSettingLoader_->GetInteractiveSettings().size()));
  interactiveAchievementRecordLocalTxtHolder_->LoadAchievementRecord();
  petLevelAchievementRecordLocalTxtHolder_->SetFilePath(records +
                                                        "/PetAchievementRecord/PetAchievementRecord.txt");
  // The total here comes from the slots of tag 2, in the same three-step order.
  petLevelAchievementRecordLocalTxtHolder_->SetTotalRecords(
      static_cast<int>(interactiveAndPetAchievementSettingLoader_->GetPetSettings().size()));
  petLevelAchievementRecordLocalTxtHolder_->LoadAchievementRecord();
  bubbleGameAchievementRecordLocalTxtHolder_->SetFilePath(
      records + "/BubbleGameRecord/BubbleGameAchievementRecord.txt");
  // This total is the constant, so it does not change with the number of tag 3 rows.
  bubbleGameAchievementRecordLocalTxtHolder_->SetTotalRecords(kBubbleGameRecords);
  bubbleGameAchievementRecordLocalTxtHolder_->LoadAchievementRecord();
  dailyPinBallGameLocalTxtHolder_->WriteDefaultData();
}

ENGINE_DI_FACTORY(AchievementCsvLoader)

}  // namespace GameLogic::AchievementSystem
