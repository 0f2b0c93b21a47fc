#pragma once
// The tutorial's intro camera and the roaming cat camera (stand-ins until the intro lands: views that
// are only shown and hidden).
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace GameLogic::PetRoomSystem {

class IntroVirtualCamera : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};

class RoundaboutCamera : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};

// "IntroVirtualCamera" and "RoundaboutCamera".
Engine::ObjectTemplate IntroVirtualCameraTemplate();
Engine::ObjectTemplate RoundaboutCameraTemplate();

}  // namespace GameLogic::PetRoomSystem
