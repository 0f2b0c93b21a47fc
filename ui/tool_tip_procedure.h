#pragma once
// Drives the shared tips and dialogs; a placeholder that records its calls until the feature replaces it.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/recording_procedure.h"

namespace GameUI {

class ToolTipProcedure : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ToolTipProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingProcedure("ToolTipProcedure", std::move(recorder)) {}
};
ENGINE_DI_FACTORY_DECL(ToolTipProcedure)

}  // namespace GameUI
