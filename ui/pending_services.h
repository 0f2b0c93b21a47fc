#pragma once
// Placeholder for the connection panel's setter: records its calls until the real class replaces it.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameUI {

// Wires the connection-error button.
class NetworkConnectionSetter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NetworkConnectionSetter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NetworkConnectionSetter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
};

}  // namespace GameUI
