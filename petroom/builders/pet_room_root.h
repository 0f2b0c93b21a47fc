#pragma once
// The root under which the whole 3D room hangs and the room's own object, apart from the builders that fill
// the room, so that what binds or shows them does not compile the builders.
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace GameLogic::PetRoomSystem {

// Shown and hidden as a whole.
class PetRoomRoot : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};
Engine::ObjectTemplate PetRoomRootTemplate();

// The room's own scene object under the root.
class PetRoomView : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};
Engine::ObjectTemplate PetRoomViewTemplate();

}  // namespace GameLogic::PetRoomSystem
