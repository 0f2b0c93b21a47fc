#pragma once
// The achievements' parts of the main scene's loading end. Stand-ins: each records its calls.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::AchievementSystem {

class DailyAchievementRecordFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit DailyAchievementRecordFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("DailyAchievementRecordFacade", std::move(recorder)) {}
  virtual void RegisterOnNewDayArriveEvent() { Record_("RegisterOnNewDayArriveEvent"); }
};
ENGINE_DI_FACTORY_DECL(DailyAchievementRecordFacade)

}  // namespace GameLogic::AchievementSystem
