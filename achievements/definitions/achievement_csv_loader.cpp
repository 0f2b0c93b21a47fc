#include "achievements/definitions/achievement_csv_loader.h"

#include <string>

#include "achievements/localdata/claimed_flag_records.h"
#include "achievements/localdata/daily_play_records.h"
#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::AchievementSystem {

namespace {

// Until the tab tables are read the permanent tabs have no rows; the bubble-game tab always has one per game.
constexpr int kBubbleGameRecords = 4;

}  // namespace

AchievementCsvLoader::AchievementCsvLoader(
    std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
    std::shared_ptr<GameFramework::StandInLoadRecorder> recorder,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
    std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyAchievementRecord,
    std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> interactiveAchievementRecord,
    std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> petLevelAchievementRecord,
    std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> bubbleGameAchievementRecord,
    std::shared_ptr<IDailyPinBallGameLocalTxtHolder> dailyPinBallGame)
    : StandInFolderLoader(std::move(csvTableLoader), std::move(recorder), folders),
      folders_(std::move(folders)),
      dailyAchievementRecordLocalTxtHolder_(std::move(dailyAchievementRecord)),
      interactiveAchievementRecordLocalTxtHolder_(std::move(interactiveAchievementRecord)),
      petLevelAchievementRecordLocalTxtHolder_(std::move(petLevelAchievementRecord)),
      bubbleGameAchievementRecordLocalTxtHolder_(std::move(bubbleGameAchievementRecord)),
      dailyPinBallGameLocalTxtHolder_(std::move(dailyPinBallGame)) {}

void AchievementCsvLoader::Load() {
  for (int quest = 0; quest < 8; ++quest) {
    ReadAsset_("AchievementCsvLoader::Load", "/Achievement/Quest" + std::to_string(quest) + "_def.csv");
  }
  ReadAsset_("AchievementCsvLoader::Load", "/Achievement/AchievementUI/Quest_tag_def.csv");
  ReadAsset_("AchievementCsvLoader::Load", "/Achievement/AchievementUI/Daily_quest_tag_def.csv");
  RecordCall_("AchievementCsvLoader::PrepareRecords");
  const std::string folder = folders_->persistentDataPath + "/AccountData/Achievement";
  dailyAchievementRecordLocalTxtHolder_->Load(folder + "/DailyUISettingRecord/DailyUISettingRecord.txt");
  interactiveAchievementRecordLocalTxtHolder_->SetFilePath(
      folder + "/InteractiveRecord/InteractiveAchievementRecord.txt");
  interactiveAchievementRecordLocalTxtHolder_->SetTotalRecords(0);
  interactiveAchievementRecordLocalTxtHolder_->LoadAchievementRecord();
  petLevelAchievementRecordLocalTxtHolder_->SetFilePath(folder +
                                                        "/PetAchievementRecord/PetAchievementRecord.txt");
  petLevelAchievementRecordLocalTxtHolder_->SetTotalRecords(0);
  petLevelAchievementRecordLocalTxtHolder_->LoadAchievementRecord();
  bubbleGameAchievementRecordLocalTxtHolder_->SetFilePath(
      folder + "/BubbleGameRecord/BubbleGameAchievementRecord.txt");
  bubbleGameAchievementRecordLocalTxtHolder_->SetTotalRecords(kBubbleGameRecords);
  bubbleGameAchievementRecordLocalTxtHolder_->LoadAchievementRecord();
  dailyPinBallGameLocalTxtHolder_->WriteDefaultData();
}

ENGINE_DI_FACTORY(AchievementCsvLoader)

}  // namespace GameLogic::AchievementSystem
