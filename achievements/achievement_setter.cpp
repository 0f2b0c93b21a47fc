#include "achievements/achievement_setter.h"

#include "achievements/progress/achievement_hints.h"
#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

void AchievementSetter::SetUp() {
  RecordingSetUpService::SetUp();
  achievementNewHintHandler_->SetUp();
}

ENGINE_DI_FACTORY(AchievementSetter)
ENGINE_DI_FACTORY(AchievementHandler)
ENGINE_DI_FACTORY(AchievementFacade)

}  // namespace GameLogic::AchievementSystem
