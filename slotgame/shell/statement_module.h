#pragma once
// Binds the slot game's endings and result: the leave facade and setter, the not-meet observer, the
// result's analytics handler, and the check-out's exit and skip buttons with the treasure statement.
#include "framework/kernel/scene_module.h"

namespace GameLogic::LittlePirrinGame {

class StatementModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
