#pragma once
// The pin-ball game's entry for the select-game panel. Stand-in until the pin-ball game lands: it records
// its start.
#include <memory>

#include "framework/bases/recording_services.h"

namespace GameLogic::PinBall {

class PinBallGameFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PinBallGameFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PinBallGameFacade", std::move(recorder)) {}
  // The real one reads the pin-ball ratio model's current ratio as its ball score ratio.
  void StartGame() { Record_("StartGame"); }
};
ENGINE_DI_FACTORY_DECL(PinBallGameFacade)

}  // namespace GameLogic::PinBall
