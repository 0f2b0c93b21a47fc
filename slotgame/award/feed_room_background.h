#pragma once
// The feed room's background on its canvas.
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameBackGround : public GameFramework::ScreenViewBase {
 protected:
  // A missing rectangle is an error naming the view.
  void SetUpHook_() override;
};
Engine::ObjectTemplate LittlePirrinGameBackGroundTemplate();

}  // namespace GameLogic::LittlePirrinGame
