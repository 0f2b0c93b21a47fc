#include "engine/container/factory.h"
#define CATGAME_STAND_IN_LOADER_FACTORY_DEFINE
#include "framework/definitions/stand_in_loaders.h"

#include "framework/files/csv_table_loader.h"

namespace GameFramework {

StandInTableLoader::StandInTableLoader(std::shared_ptr<CsvTableLoader> csvTableLoader,
                                       std::shared_ptr<StandInLoadRecorder> recorder)
    : csvTableLoader_(std::move(csvTableLoader)), recorder_(std::move(recorder)) {}

void StandInTableLoader::Read_(const char* name, const std::string& path, bool transpose) {
  auto table = transpose ? csvTableLoader_->LoadTranspose(path, 1, 1) : csvTableLoader_->Load(path, 1);
  recorder_->Record({name, path, table->GetTotalCounts()});
}

StandInFolderLoader::StandInFolderLoader(std::shared_ptr<CsvTableLoader> csvTableLoader,
                                         std::shared_ptr<StandInLoadRecorder> recorder,
                                         std::shared_ptr<const ApplicationFolders> folders)
    : StandInTableLoader(std::move(csvTableLoader), std::move(recorder)), folders_(std::move(folders)) {}

void ItemSettingLoader::Load() {
  for (const char* file : {"/Item/SkillRoundItem.csv", "/Item/AttackItem.csv", "/Item/CreditItem.csv",
                           "/Item/IncreaseAdditionalAwardItem.csv", "/Item/IncreaseMagItem.csv"}) {
    ReadAsset_("ItemSettingLoader::Load", file);
  }
}

void AchievementCsvLoader::Load() {
  for (int quest = 0; quest < 8; ++quest) {
    ReadAsset_("AchievementCsvLoader::Load", "/Achievement/Quest" + std::to_string(quest) + "_def.csv");
  }
  ReadAsset_("AchievementCsvLoader::Load", "/Achievement/AchievementUI/Quest_tag_def.csv");
  ReadAsset_("AchievementCsvLoader::Load", "/Achievement/AchievementUI/Daily_quest_tag_def.csv");
  RecordCall_("AchievementCsvLoader::PrepareRecords");
}

FeedRoomWatchAdRemainCountsLocalTxtHolder::FeedRoomWatchAdRemainCountsLocalTxtHolder(
    std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader, std::shared_ptr<StandInLoadRecorder> recorder)
    : reader_(std::move(reader)), recorder_(std::move(recorder)) {}

void FeedRoomWatchAdRemainCountsLocalTxtHolder::SetUp() {
  recorder_->Record({"FeedRoomWatchAdRemainCountsLocalTxtHolder::SetUp", "", 0});
}

void FeedRoomWatchAdRemainCountsLocalTxtHolder::Load() {
  recorder_->Record({"FeedRoomWatchAdRemainCountsLocalTxtHolder::Load", "", 0});
}

ENGINE_DI_FACTORY(FeedRoomWatchAdRemainCountsLocalTxtHolder)
ENGINE_DI_FACTORY(StandInLoadRecorder)
ENGINE_DI_FACTORY(AchievementCsvLoader)
ENGINE_DI_FACTORY(FacilitySettingLoader)
ENGINE_DI_FACTORY(ItemSettingLoader)

}  // namespace GameFramework
