#pragma once
// The pin-ball table's camera: at its set-up it backs off along z by the screen's shape, so that the whole
// table fits a tall phone as well as a tablet.
#include "engine/core/object_template.h"
#include "ui/cameras/pet_room_camera.h"

namespace GameLogic::PinBall {

class PinBallGameCamera : public GameUI::CameraBase {
 public:
  float minResolutionRate_ = 1.33f;
  float maxResolutionRate_ = 2.16f;
  float minZPosition_ = -9.0f;
  float maxZPosition_ = -6.7f;

 protected:
  // z follows height / width linearly between the two rates, extrapolated beyond them.
  void SetUpHook_() override;
};

// "PinBallGameCamera": a camera without an audio listener (the room's camera hears for the player).
Engine::ObjectTemplate PinBallGameCameraTemplate();

}  // namespace GameLogic::PinBall
