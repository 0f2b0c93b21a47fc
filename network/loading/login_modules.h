#pragma once
// The main scene's loading modules: the presenter that starts it, its steps and initialisers, and the
// account's receivers.
#include "framework/kernel/scene_module.h"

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

// Binds GetPlayerID's step and the entered-scene flag (the protocol module binds the account itself).
class LoginReceiverlModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameNetwork
