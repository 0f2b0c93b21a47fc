#pragma once
// Placeholders for the connection panel's presenter and setter: each records its calls until the
// real class replaces it here.
#include <memory>

#include <fmt/format.h>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameUI {

// Shows the connecting panel and ticks its timers.
class NetworkConnectionPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NetworkConnectionPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NetworkConnectionPresenter", std::move(recorder)) {}
  void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
};

// Wires the connection-error button.
class NetworkConnectionSetter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NetworkConnectionSetter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NetworkConnectionSetter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
};

}  // namespace GameUI
