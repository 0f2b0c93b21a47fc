#pragma once
// Binds the login scene: its procedure, page, dialogs, canvas, scene loader, account and version checks,
// binding flows and analytics. The views' templates are the module's settings.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameFramework {

class LoginSceneModule : public SceneModule {
 public:
  struct Templates {
    Engine::ObjectTemplate gameCanvas;
    Engine::ObjectTemplate gameCamera;
    Engine::ObjectTemplate blackBoundaryView;
    Engine::ObjectTemplate loadingBarView;
    Engine::ObjectTemplate loginUIView;
    Engine::ObjectTemplate localLoginConfirmView;
    Engine::ObjectTemplate simpleTipView;
    Engine::ObjectTemplate doNotUsingHotKeyButtonView;
    Engine::ObjectTemplate hotKeyUiView;
    Engine::ObjectTemplate updateApplicationVersionView;
  };
  // The shipped templates.
  static Templates DefaultTemplates();

  LoginSceneModule() : templates_(DefaultTemplates()) {}
  void SetTemplates(Templates templates) { templates_ = std::move(templates); }
  void Load() override;

 private:
  void BindDoNotUsingHotKey_();

  Templates templates_;
};

}  // namespace GameFramework
