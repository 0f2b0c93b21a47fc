#pragma once
// The feed-room slot game's procedure; a placeholder that records its calls until the feature replaces it.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/recording_procedure.h"

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameProcedure : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LittlePirrinGameProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingProcedure("LittlePirrinGameProcedure", std::move(recorder)) {}
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameProcedure)

}  // namespace GameLogic::LittlePirrinGame
