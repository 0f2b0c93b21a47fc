#pragma once
// The root under which the whole 3D room hangs, apart from the builders that fill it, so that what binds
// or shows the root does not compile the builders.
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace GameLogic::PetRoomSystem {

// Shown and hidden as a whole.
class PetRoomRoot : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};
Engine::ObjectTemplate PetRoomRootTemplate();

}  // namespace GameLogic::PetRoomSystem
