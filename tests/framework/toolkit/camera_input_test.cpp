/*
 * Drives the camera components through touches, the scroll wheel and direct calls, then checks the
 * numbers left on the lens, the camera offset or the component's own transform. The fixture's
 * runtime owns the objects, and the lens and offset components get their camera through SetCamera
 * before use. Simulated input takes effect only when the runtime steps, so a test sets input,
 * calls Step and then reads the result.
 */
#include "framework/toolkit/camera_input.h"

#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/exceptions.h"

using namespace GameFramework;
using Engine::Vector2;
using Engine::Vector3;

namespace {

struct CameraInputTest : ::testing::Test {
  // The returned pointer belongs to the created object, which lives in the fixture's runtime. The
  // offset component sits on the same object, so a test can reach it through the camera's game
  // object.
  Engine::VirtualCamera* MakeCamera() {
    Engine::GameObject& o = runtime.CreateObject("Camera");
    o.AddComponent<Engine::CameraOffset>();
    return o.AddComponent<Engine::VirtualCamera>();
  }
  // Two fingers a distance apart, then moved to another distance within one frame.
  void Pinch(float from, float to) {
    Engine::Input& input = runtime.GetInput();
    input.BeginTouch(0, {100 - from / 2, 100});
    input.BeginTouch(1, {100 + from / 2, 100});
    // The step makes the starting positions one frame old, so the moves below count as a change of
    // distance. The caller must step once more for a component to see them.
    runtime.Step(0.02f);
    input.MoveTouch(0, {100 - to / 2, 100});
    input.MoveTouch(1, {100 + to / 2, 100});
  }
  Engine::Runtime runtime;
};

}  // namespace

TEST_F(CameraInputTest, ZoomerMapsPercentageOntoTheFieldOfView) {
  auto* camera = MakeCamera();
  auto* zoomer = runtime.CreateObject("Zoomer").AddComponent<CameraZoomer>();
  zoomer->SetCamera(camera);
  struct Case {
    float percentage, fieldOfView;
  };
  // The mapping is linear, 10 + 30 * percentage, and is not clamped: 0.5 gives 25, and 1.5 goes
  // past the value for 1 to reach 55.
  for (Case c : {Case{0, 10}, Case{0.5f, 25}, Case{1, 40}, Case{1.5f, 55}}) {
    zoomer->ZoomCamera(c.percentage);
    EXPECT_FLOAT_EQ(camera->Lens().fieldOfView, c.fieldOfView) << c.percentage;
    EXPECT_FLOAT_EQ(zoomer->GetValue_(c.percentage), c.fieldOfView);
  }
  // Setting a null camera is accepted; the exception comes only when the zoomer uses it.
  zoomer->SetCamera(nullptr);
  EXPECT_THROW(zoomer->ZoomCamera(0), NullReferenceException);
}

TEST_F(CameraInputTest, PinchApartNarrowsTheFieldOfViewNeverBelowTheMinimum) {
  auto* camera = MakeCamera();
  camera->Lens().fieldOfView = 30;
  auto* zoom = runtime.CreateObject("Zoom").AddComponent<PinchZoom>();
  zoom->SetCamera(camera);
  Pinch(100, 112);  // apart by 12
  runtime.Step(0.02f);
  // The distance grows from 100 to 112, and that 12 is taken from the angle: 30 - 12 = 18.
  EXPECT_FLOAT_EQ(camera->Lens().fieldOfView, 18);
  Pinch(100, 200);
  runtime.Step(0.02f);
  // 18 - 100 would be far below zero, so the lower limit of 10 holds.
  EXPECT_FLOAT_EQ(camera->Lens().fieldOfView, 10);
  // A positive amount widens the view. 10 + 100 stops at the upper limit of 40.
  zoom->ZoomBy(100);
  EXPECT_FLOAT_EQ(camera->Lens().fieldOfView, 40);

  // With the second argument true the zoom works on the orthographic size instead of the field of
  // view.
  zoom->SetCamera(camera, true);
  camera->Lens().orthographicSize = 1;
  zoom->SetZoomSpeed(2);
  zoom->ZoomBy(-5);
  // The speed multiplies the amount: 1 + 2 * -5 = -9, which is raised to the minimum of 0.1. The
  // next call adds 2 * 1 to that and gives 2.1.
  EXPECT_FLOAT_EQ(camera->Lens().orthographicSize, 0.1f);
  zoom->ZoomBy(1);
  EXPECT_FLOAT_EQ(camera->Lens().orthographicSize, 2.1f);
}

TEST_F(CameraInputTest, FollowDistanceLimitsInTheirOrder) {
  auto* camera = MakeCamera();
  auto* distance = runtime.CreateObject("Distance").AddComponent<PinchCameraDistance>();
  distance->SetCamera(camera);
  auto* offset = camera->GetGameObject().GetComponent<Engine::CameraOffset>();
  distance->yRange = {5, 1, 1};
  struct Case {
    float zMax, zMin, startZ, delta, z;
  };
  // An ordinary clamp when zRange.max is below zRange.min; always one of the limits otherwise.
  for (Case c : {Case{-20, -5, -10, 2, -8}, Case{-20, -5, -10, 20, -5}, Case{-20, -5, -10, -20, -20},
                 Case{-5, -20, -10, 6, -20}, Case{-5, -20, -10, 1, -5}}) {
    distance->zRange = {c.zMax, c.zMin, 1};
    offset->SetOffset({0, 3, c.startZ});
    distance->ApplyDelta(c.delta);
    EXPECT_FLOAT_EQ(offset->Offset().z, c.z) << c.zMax << " " << c.zMin << " " << c.delta;
  }
  offset->SetOffset({0, 3, -10});
  distance->zRange = {-20, -5, 0};
  runtime.GetInput().SetAxis("Mouse ScrollWheel", 0.1f);  // 2.5 after the wheel's factor
  runtime.Step(0.02f);
  EXPECT_FLOAT_EQ(offset->Offset().y, 1);  // 3 - 2.5 clamped to 1..5
}

TEST_F(CameraInputTest, DollyStepOutsideTheRangeIsDroppedWhole) {
  auto* dolly = runtime.CreateObject("Dolly").AddComponent<DollyMover>();
  dolly->moveSpeed = 10;
  dolly->moveRange.SetMin(0);
  dolly->moveRange.SetMax(1);
  // Only the sign of the first argument counts: the step is moveSpeed * time = 10 * 0.05 = 0.5,
  // not scaled by 0.3.
  dolly->Move(0.3f, 0.05f);  // +0.5 along forward (z)
  EXPECT_FLOAT_EQ(dolly->GetTransform().LocalPosition().z, 0.5f);
  dolly->Move(5, 0.06f);  // would reach 1.1
  EXPECT_FLOAT_EQ(dolly->GetTransform().LocalPosition().z, 0.5f);
  // The step of -0.5 lands exactly on the minimum of 0, which is still inside the range.
  dolly->Move(-0.01f, 0.05f);
  EXPECT_FLOAT_EQ(dolly->GetTransform().LocalPosition().z, 0.0f);
  // Zero input must not count as a positive direction, which would move the dolly back to 0.5.
  dolly->Move(0, 0.05f);
  EXPECT_FLOAT_EQ(dolly->GetTransform().LocalPosition().z, 0.0f);
}

TEST_F(CameraInputTest, ThirdPersonFollowsAndLooksAtTheTarget) {
  auto* camera = MakeCamera();
  auto* third = runtime.CreateObject("Third").AddComponent<ThirdPersonCamera>();
  third->SetCamera(camera);
  Engine::Transform& cat = runtime.CreateObject("Cat").GetTransform();
  third->SetTarget(&cat);
  EXPECT_EQ(camera->Follow(), &cat);
  EXPECT_EQ(camera->LookAt(), &cat);
}
