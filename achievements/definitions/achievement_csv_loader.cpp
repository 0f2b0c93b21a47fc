#include "achievements/definitions/achievement_csv_loader.h"

#include <string>

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::AchievementSystem {

void AchievementCsvLoader::Load() {
  for (int quest = 0; quest < 8; ++quest) {
    ReadAsset_("AchievementCsvLoader::Load", "/Achievement/Quest" + std::to_string(quest) + "_def.csv");
  }
  ReadAsset_("AchievementCsvLoader::Load", "/Achievement/AchievementUI/Quest_tag_def.csv");
  ReadAsset_("AchievementCsvLoader::Load", "/Achievement/AchievementUI/Daily_quest_tag_def.csv");
  RecordCall_("AchievementCsvLoader::PrepareRecords");
}

ENGINE_DI_FACTORY(AchievementCsvLoader)

}  // namespace GameLogic::AchievementSystem
