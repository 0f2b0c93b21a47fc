#pragma once
// Set once the player has entered the main scene.
#include "engine/container/deps.h"

namespace GameNetwork {

class PlayerLoginChecker {
 public:
  void SetPlayerLogin() { isPlayerLogin_ = true; }
  bool IsPlayerLogin() const { return isPlayerLogin_; }

 private:
  bool isPlayerLogin_ = false;
};
ENGINE_DI_FACTORY_DECL(PlayerLoginChecker)

}  // namespace GameNetwork
