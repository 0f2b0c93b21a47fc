#pragma once
// The pet room's procedure; a placeholder that records its calls until the feature replaces it.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/recording_procedure.h"

namespace GameLogic::PetRoomSystem {

class PetRoomSystemProcedure : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetRoomSystemProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingProcedure("PetRoomSystemProcedure", std::move(recorder)) {}
};
ENGINE_DI_FACTORY_DECL(PetRoomSystemProcedure)

}  // namespace GameLogic::PetRoomSystem
