#pragma once
// The camera that follows the selected cat.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameUI {

// Stand-in until the pet camera lands: records its calls.
class PetCamera : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetCamera(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetCamera", std::move(recorder)) {}
  void EnablePlayerControl() { Record_("EnablePlayerControl"); }
  void DisablePlayerControl() { Record_("DisablePlayerControl"); }
};
ENGINE_DI_FACTORY_DECL(PetCamera)

}  // namespace GameUI
