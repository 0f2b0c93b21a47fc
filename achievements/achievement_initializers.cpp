#include "achievements/achievement_initializers.h"

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "rewards/new_date_invoker.h"

namespace GameLogic::AchievementSystem {

void DailyAchievementRecordFacade::RegisterOnNewDayArriveEvent() {
  Record_("RegisterOnNewDayArriveEvent");
  // The passing days are asked again before each step.
  for (int day = 0; day < newDateTimeCalculator_->GetPassingDay(); ++day) ProgressNextDay_();
  newDateInvoker_->RegisterOnNewDayArriveEvent([this] { ProgressNextDay_(); });
}

void DailyAchievementRecordFacade::ProgressNextDay_() {
  Logging::GameLogger::Log(Logging::LogLevelEnum::Info, "NewDate");
  Record_("ProgressNextDay");
}

ENGINE_DI_FACTORY(DailyAchievementRecordFacade)

}  // namespace GameLogic::AchievementSystem
