#pragma once
// The achievement features as the pet room sets them up and opens them. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::AchievementSystem {

STAND_IN_RECORDING_SERVICE(AchievementSetter, GameFramework::RecordingSetUpService)

class AchievementHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AchievementHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AchievementHandler", std::move(recorder)) {}
  virtual void OpenAchievementUIAfterReceiveFromServer() {
    Record_("OpenAchievementUIAfterReceiveFromServer");
  }
};
ENGINE_DI_FACTORY_DECL(AchievementHandler)

}  // namespace GameLogic::AchievementSystem
