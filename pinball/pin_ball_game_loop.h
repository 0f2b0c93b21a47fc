#pragma once
// The pin-ball game's procedure. Stand-in: records its calls.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/recording_procedure.h"

namespace GameLogic::PinBall {

class PinBallGameLoop : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PinBallGameLoop(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingProcedure("PinBallGameLoop", std::move(recorder)) {}
};
ENGINE_DI_FACTORY_DECL(PinBallGameLoop)

}  // namespace GameLogic::PinBall
