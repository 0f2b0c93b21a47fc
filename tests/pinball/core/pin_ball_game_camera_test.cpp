// The pin-ball camera's distance by the screen's shape.
#include "pinball/core/pin_ball_game_camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"

namespace {

TEST(PinBallGameCamera, ItsDistanceFollowsTheScreensShapeUnclamped) {
  struct Case {
    int width, height;
    float z;
  };
  const Case cases[] = {
      {300, 399, -6.7f},      // the low rate
      {1000, 2160, -9.0f},    // the high rate
      {768, 1024, -6.709f},   // a tablet, a hair past the low rate
      {1080, 2340, -9.018f},  // a tall phone: beyond -9, nothing clamps it
      {1000, 1000, -5.786f},  // a square screen: closer than -6.7
  };
  for (const Case& c : cases) {
    Engine::Runtime runtime;
    runtime.GetDevice().SetScreenSize(c.width, c.height);
    auto* camera =
        GameLogic::PinBall::PinBallGameCameraTemplate().InstantiateAs<GameLogic::PinBall::PinBallGameCamera>(
            runtime.CreateObject("Room"));
    camera->GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    camera->SetUp();
    const Engine::Vector3 at = camera->GetTransform().Position();
    EXPECT_NEAR(at.z, c.z, 1e-3f) << c.width << "x" << c.height;
    EXPECT_EQ(at.x, 1.0f);
    EXPECT_EQ(at.y, 2.0f);
    EXPECT_NE(camera->GetCamera(), nullptr);
  }
}

}  // namespace
