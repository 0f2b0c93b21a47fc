/*
 * Sets the table camera's z once, at set-up, from the screen's height-to-width ratio, and supplies
 * the template that builds the camera object.
 */
#include "pinball/core/pin_ball_game_camera.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"

namespace GameLogic::PinBall {

void PinBallGameCamera::SetUpHook_() {
  CameraBase::SetUpHook_();
  const Engine::Device& device = GetRuntime().GetDevice();
  // Cast before dividing: as integers, 1920 / 1080 would give 1.
  const float rate = static_cast<float>(device.ScreenHeight()) / static_cast<float>(device.ScreenWidth());
  Engine::Vector3 position = GetTransform().Position();
  // A rate of 1.33 gives -6.7 and 2.16 gives -9; 1920 by 1080, about 1.78, gives roughly -7.94.
  position.z = (rate - minResolutionRate_) / (maxResolutionRate_ - minResolutionRate_) *
                   (minZPosition_ - maxZPosition_) +
               maxZPosition_;
  GetTransform().SetPosition(position);
}

Engine::ObjectTemplate PinBallGameCameraTemplate() {
  return Engine::ObjectTemplate("PinBallGameCamera", [](Engine::GameObject& object) {
    object.AddComponent<Engine::Camera>();
    object.AddComponent<PinBallGameCamera>();
  });
}

}  // namespace GameLogic::PinBall
