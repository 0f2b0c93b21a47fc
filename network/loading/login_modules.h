#pragma once
// The main scene's loading modules: the presenter that starts it, its steps and initialisers, and the
// account's receivers (the last with the login scene's modules).
#include "framework/kernel/scene_module.h"
// LoginReceiverlModule, which both scenes hold, is with the login modules.
#include "network/login/login_modules.h"

namespace GameNetwork {

// Binds LoginPresenter.
class LoginControlModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

// Binds the loading's procedure, download list, player-data builder, end initialiser and the tutorial
// switchers.
class LoginCommandModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameNetwork
