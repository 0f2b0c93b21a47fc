// What the room camera shows: the free-move camera frames the cats' move box from anywhere on its path, and
// a cat the cat camera is aimed at sits in the middle of the screen.
#include <gtest/gtest.h>

#include "camera_rig.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "ui/cameras/free_move_camera.h"

namespace {

struct FramingRig : TestSupport::CameraRig {
  FramingRig() {
    runtime.GetDevice().Configure({.screenWidth = 1080, .screenHeight = 1920});
    switcher = TestSupport::ReadyCameraSwitcher(*this);
    camera = kernel.Get<GameUI::PetRoomCamera>()->GetCamera();
  }
  // Where the room camera draws a world point, once this frame's rigs have moved.
  Engine::Vector3 Screen(Engine::Vector3 world) { return camera->WorldToScreenPoint(world); }
  bool OnScreen(Engine::Vector3 world) {
    const Engine::Vector3 s = Screen(world);
    return s.z > 0 && s.x >= 0 && s.x <= 1080 && s.y >= 0 && s.y <= 1920;
  }

  std::shared_ptr<GameUI::CameraSwitcher> switcher;
  Engine::Camera* camera = nullptr;
};

// The first area's move box: 6 by 4 around the room's middle.
const Engine::Vector3 kBoxCorners[] = {{-3, 0, -2}, {3, 0, -2}, {-3, 0, 2}, {3, 0, 2}};

TEST(RoomFraming, TheFreeMoveCameraFramesTheMoveBoxAllAroundTheIsland) {
  FramingRig r;
  r.switcher->ActiveFreeMoveCamera();
  auto freeMove = r.kernel.Get<GameUI::FreeMoveCamera>();
  for (float position : {0.0f, 0.125f, 0.25f, 0.5f, 0.8f}) {
    freeMove->SetHorizontalPositionDirectly(position);
    r.runtime.Step(1 / 60.0f);
    for (const Engine::Vector3& corner : kBoxCorners) {
      EXPECT_TRUE(r.OnScreen(corner)) << "cart " << position << ", corner " << corner.x << " " << corner.z;
    }
    // Seen from above, from outside the island.
    const Engine::Vector3 eye = r.camera->GetTransform().Position();
    EXPECT_GT(eye.y, 1) << position;
    EXPECT_GT(Engine::Vector3(eye.x, 0, eye.z).Magnitude(), 12) << position;
  }
}

TEST(RoomFraming, AtTheLowestHeightTheIslandsMiddleStaysInTheMiddle) {
  FramingRig r;
  r.switcher->ActiveFreeMoveCamera();
  auto freeMove = r.kernel.Get<GameUI::FreeMoveCamera>();
  freeMove->SetHorizontalPositionDirectly(0.3f);
  freeMove->SetVerticalPercentage(0);
  r.runtime.Step(1 / 60.0f);
  const Engine::Vector3 middle = r.Screen({0, 0, 0});
  EXPECT_GT(middle.z, 0);
  EXPECT_NEAR(middle.x, 540, 1);
  EXPECT_NEAR(middle.y, 960, 1);
}

TEST(RoomFraming, ACatTheCatCameraIsAimedAtIsInTheMiddleOverTheFreeMoveCamera) {
  FramingRig r;
  Engine::GameObject& cat = r.runtime.CreateObject("Cat");
  cat.GetTransform().SetPosition({2, 0, 1});
  auto petCamera = r.kernel.Get<GameUI::PetCamera>();
  petCamera->Initialize();
  petCamera->SetLookAtTarget(cat.GetTransform());
  r.runtime.Step(1 / 60.0f);
  const Engine::Vector3 at = r.Screen({2, 0, 1});
  EXPECT_GT(at.z, 1) << "in front of the camera, not passed by it";
  EXPECT_NEAR(at.x, 540, 1);
  EXPECT_NEAR(at.y, 960, 1);
  // Zoomed in as far as the pinch allows, the cat is still ahead.
  petCamera->GetGameObject()
      .FindChild("freeLookCamera_")
      ->GetComponent<Engine::CameraOffset>()
      ->SetOffset({0, 0, 10});
  r.runtime.Step(1 / 60.0f);
  EXPECT_GT(r.Screen({2, 0, 1}).z, 1);

  // Back to the free-move camera: the cat camera is hidden and the room is framed again.
  r.switcher->ActiveFreeMoveCamera();
  r.runtime.Step(1 / 60.0f);
  for (const Engine::Vector3& corner : kBoxCorners) EXPECT_TRUE(r.OnScreen(corner));
}

}  // namespace
