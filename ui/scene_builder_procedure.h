#pragma once
// Builds the main scene's canvases; a placeholder that records its calls until the feature replaces it.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/recording_procedure.h"

namespace GameUI {

class SceneBuilderProcedure : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SceneBuilderProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingProcedure("SceneBuilderProcedure", std::move(recorder)) {}
};
ENGINE_DI_FACTORY_DECL(SceneBuilderProcedure)

}  // namespace GameUI
