#pragma once
// Set once the player has entered the main scene.
#include "engine/container/deps.h"

namespace GameNetwork {

class PlayerLoginChecker {
 public:
  void RecordPlayerEnterScene() { isPlayerEnterScene_ = true; }
  bool IsPlayerEnterScene() const { return isPlayerEnterScene_; }

 private:
  bool isPlayerEnterScene_ = false;
};
ENGINE_DI_FACTORY_DECL(PlayerLoginChecker)

}  // namespace GameNetwork
