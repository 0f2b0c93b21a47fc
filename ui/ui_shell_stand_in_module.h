#pragma once
// The UI shell's classes the main scene takes that no module of its own binds here: the loading bar's
// presenter and model, the connection setter the procedures take, the tips and dialogs the upper canvas
// places with their presenters, and the ads' debug view.
#include "framework/kernel/scene_module.h"

namespace GameUI {

class UIShellStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameUI
