#pragma once
// The login scene's small modules: the account check's step and the device's ids.
#include "framework/kernel/scene_module.h"

namespace GameNetwork {

// The account check's GetPlayerID step and the entered-game flag (the account itself is bound with the
// protocol layer, which every scene holds).
class LoginReceiverlModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

class DeviceIDModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameNetwork
