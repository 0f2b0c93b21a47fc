#pragma once
// The six-hour timer.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::RewardSystem {

// Stand-in: records its calls.
class NewHourFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NewHourFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NewHourFacade", std::move(recorder)) {}
  virtual void SetUp() { Record_("SetUp"); }
  virtual void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  virtual void CheckNewHourTimer() { Record_("CheckNewHourTimer"); }
  virtual void WriteNewHourFileAfterCheck() { Record_("WriteNewHourFileAfterCheck"); }
  virtual void ResetNewHourTimer() { Record_("ResetNewHourTimer"); }
};
ENGINE_DI_FACTORY_DECL(NewHourFacade)

}  // namespace GameLogic::RewardSystem
