#pragma once
// The mini-game shell's procedure; a placeholder that records its calls until the feature replaces it.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/recording_procedure.h"

namespace GameLogic::GameSystem {

class GameSystemProcedure : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit GameSystemProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingProcedure("GameSystemProcedure", std::move(recorder)) {}
};
ENGINE_DI_FACTORY_DECL(GameSystemProcedure)

}  // namespace GameLogic::GameSystem
