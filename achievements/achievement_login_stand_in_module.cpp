#include "achievements/achievement_login_stand_in_module.h"

#include "achievements/add_quest_intimacy_queue_command.h"
#include "achievements/definitions/daily_achievement_setting.h"

namespace GameLogic::AchievementSystem {

void AchievementLoginStandInModule::Load() {
  kernel_->Bind<IAddQuestIntimacyQueueCommand>().To<AddQuestIntimacyQueueCommand>();
  // The daily slots the daily claimed-flag record follows (the reader switch makes its readers in both).
  kernel_->Bind<DailyAchievementSettingTableHolder>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::AchievementSystem
