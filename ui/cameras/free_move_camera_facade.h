#pragma once
// The pet room's free-move camera and the camera switch; stand-ins until they land, recording their calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameUI {

STAND_IN_RECORDING_SERVICE(FreeMoveCameraFacade, GameFramework::RecordingLoopService)

class CameraSwitcher : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit CameraSwitcher(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("CameraSwitcher", std::move(recorder)) {}
  void ActiveFreeMoveCamera() { Record_("ActiveFreeMoveCamera"); }
};
ENGINE_DI_FACTORY_DECL(CameraSwitcher)

}  // namespace GameUI
