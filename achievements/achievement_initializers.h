#pragma once
// The achievements' parts of the main scene's loading end. Stand-ins: each records its calls.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::RewardSystem {
class NewDateInvoker;
class NewDateTimeCalculator;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::AchievementSystem {

// The daily progress: at the loading end it takes the days that passed since the last start, then hands
// its new-day step to the new-day timer. The step logs "NewDate" and records; the daily records' resets
// come with the achievements.
class DailyAchievementRecordFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder, RewardSystem::NewDateTimeCalculator,
                                  RewardSystem::NewDateInvoker>;
  DailyAchievementRecordFacade(std::shared_ptr<GameFramework::CallRecorder> recorder,
                               std::shared_ptr<RewardSystem::NewDateTimeCalculator> newDateTimeCalculator,
                               std::shared_ptr<RewardSystem::NewDateInvoker> newDateInvoker)
      : RecordingService("DailyAchievementRecordFacade", std::move(recorder)),
        newDateTimeCalculator_(std::move(newDateTimeCalculator)),
        newDateInvoker_(std::move(newDateInvoker)) {}
  virtual void RegisterOnNewDayArriveEvent();

 private:
  void ProgressNextDay_();

  std::shared_ptr<RewardSystem::NewDateTimeCalculator> newDateTimeCalculator_;
  std::shared_ptr<RewardSystem::NewDateInvoker> newDateInvoker_;
};
ENGINE_DI_FACTORY_DECL(DailyAchievementRecordFacade)

}  // namespace GameLogic::AchievementSystem
