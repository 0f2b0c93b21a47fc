#include "ui/tool_tip_procedure.h"

#include "engine/container/factory.h"
#include "ui/backkey/escape_key_manager.h"

namespace GameUI {

ToolTipProcedure::ToolTipProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder,
                                   std::shared_ptr<EscapeKeyManager> escapeKeyManager)
    : RecordingProcedure("ToolTipProcedure", std::move(recorder)),
      escapeKeyManager_(std::move(escapeKeyManager)) {}

void ToolTipProcedure::SetUpHook_() {
  escapeKeyManager_->SetUp();
  RecordingProcedure::SetUpHook_();
}

void ToolTipProcedure::UpdateHook_(float deltaTime) {
  escapeKeyManager_->OnUpdate(deltaTime);
  RecordingProcedure::UpdateHook_(deltaTime);
}

ENGINE_DI_FACTORY(ToolTipProcedure)

}  // namespace GameUI
