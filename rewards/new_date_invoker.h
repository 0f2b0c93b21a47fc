#pragma once
// The new-day timer.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::RewardSystem {

// Stand-in: records its calls.
class NewDateInvoker : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NewDateInvoker(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NewDateInvoker", std::move(recorder)) {}
  virtual void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  virtual void CheckNewDateTimer() { Record_("CheckNewDateTimer"); }
  virtual void ResetNewDateTimer() { Record_("ResetNewDateTimer"); }
};
ENGINE_DI_FACTORY_DECL(NewDateInvoker)

}  // namespace GameLogic::RewardSystem
