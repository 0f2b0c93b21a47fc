#pragma once
// The cat of both mini-games under the shell's root. Stand-in until the mini-game cat lands: a bare
// scene object.
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace GameLogic::LittlePirrinGame {

class LittleGameCatView : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};
Engine::ObjectTemplate LittleGameCatViewTemplate();

}  // namespace GameLogic::LittlePirrinGame
