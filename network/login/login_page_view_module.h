#pragma once
// The loading-time pages of the main scene: the loading bar, the local-login question, the download
// confirmation and the check-login-data page, each one view from its template.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameNetwork {

class LoginPageViewModule : public GameFramework::SceneModule {
 public:
  LoginPageViewModule();
  void Load() override;

 private:
  Engine::ObjectTemplate loadingPageView_;
  Engine::ObjectTemplate localLoginView_;
  Engine::ObjectTemplate downloadConfirmView_;
  Engine::ObjectTemplate checkLoginDataPageView_;
};

}  // namespace GameNetwork
