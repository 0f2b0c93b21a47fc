#pragma once
// LoginReceiverlModule, which both scenes hold, is with the login modules.
#include "network/login/login_modules.h"

namespace GameFramework {
class SceneModule;
}  // namespace GameFramework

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
