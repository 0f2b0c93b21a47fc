#pragma once
// The main scene's analytics senders, switched on at set-up.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameNetwork {

// Stand-in until its feature lands: records its set-up.
class SwitchAnalyticSenderFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SwitchAnalyticSenderFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SwitchAnalyticSenderFacade", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
};
ENGINE_DI_FACTORY_DECL(SwitchAnalyticSenderFacade)

}  // namespace GameNetwork
