#pragma once
// Drives the shared tips and dialogs and the back key. Until the tips join it, it records its calls
// beside driving the back-key manager.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/recording_procedure.h"

namespace GameUI {

class EscapeKeyManager;

class ToolTipProcedure : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder, EscapeKeyManager>;
  ToolTipProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder,
                   std::shared_ptr<EscapeKeyManager> escapeKeyManager);

 protected:
  void SetUpHook_() override;
  void UpdateHook_(float deltaTime) override;

 private:
  std::shared_ptr<EscapeKeyManager> escapeKeyManager_;
};
ENGINE_DI_FACTORY_DECL(ToolTipProcedure)

}  // namespace GameUI
