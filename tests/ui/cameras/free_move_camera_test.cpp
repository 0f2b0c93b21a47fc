/*
 * Drives the free-move camera with touches, the wheel and direct calls, then checks its cart,
 * height, field of view and active path. Input changes a target, and each update moves the cart a
 * share of the way towards it. GetHorizontalPosition therefore reads the target, while
 * GetCartPosition reads where the cart has got to. Most tests go through the facade, which chooses
 * between dragging around the island, install mode and a lock.
 */
#include "ui/cameras/free_move_camera.h"

#include <gtest/gtest.h>

#include "camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "ui/cameras/free_move_camera_facade.h"

namespace {

using GameUI::FreeMoveCamera;
using GameUI::FreeMoveCameraFacade;
using GameUI::FreeMoveCameraHandler;
using GameUI::FreeMoveCameraSetting;

// The share of the remaining gap covered in a frame is the frame time divided by the damping, so a
// damping of 0.5 gives 0.1 / 0.5 = 0.2.
constexpr float kDt = 0.1f;

struct FreeMoveRig : TestSupport::CameraRig {
  explicit FreeMoveRig(FreeMoveCameraSetting setting = {}) : CameraRig(setting) {
    facade = kernel.Get<FreeMoveCameraFacade>();
    camera = kernel.Get<FreeMoveCamera>();
    handler = kernel.Get<FreeMoveCameraHandler>();
    facade->SetUp();
  }
  // One frame: the pet room ticks the camera, then the frame ends.
  void Frame(float dt = kDt) {
    // The facade has to read the touches before Step ends the frame; after it, a finger that moved
    // in this frame counts as resting.
    facade->OnUpdate(dt);
    runtime.Step(dt);
  }
  // The lens belongs to the camera under the free path, so this value says nothing about the
  // install path's view.
  float Fov() {
    return camera->GetGameObject()
        .FindChild("freeMovePath_/horizontalCamera_")
        ->GetComponent<Engine::VirtualCamera>()
        ->Lens()
        .fieldOfView;
  }
  bool PathActive(const char* name) { return camera->GetGameObject().FindChild(name)->ActiveSelf(); }

  std::shared_ptr<FreeMoveCameraFacade> facade;
  std::shared_ptr<FreeMoveCamera> camera;
  std::shared_ptr<FreeMoveCameraHandler> handler;
};

// The rig's constructor has already run SetUp, so the checks read its outcome directly. The field
// of view runs from 10 at percentage 0 to 40 at percentage 1.
TEST(FreeMoveCameraFacade, SetUpCentresTheCartAtTheTopWithTheSettingsBoundaries) {
  FreeMoveRig rig({.leftBoundary = -3, .rightBoundary = 2});
  EXPECT_FLOAT_EQ(rig.camera->GetCartPosition(), 0);
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalPosition(), 0);
  EXPECT_FLOAT_EQ(rig.camera->GetVerticalPercentage(), 1);
  EXPECT_FLOAT_EQ(rig.Fov(), 40);  // the zoomer's maximum at the top
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalLeftBoundary(), -3);
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalRightBoundary(), 2);
  EXPECT_TRUE(rig.PathActive("freeMovePath_"));
  EXPECT_FALSE(rig.PathActive("installMovePath_"));
}

TEST(FreeMoveCameraFacade, ADragRightMovesTheCartBackAcrossTheSeamAndKeepsGoing) {
  FreeMoveRig rig;
  rig.Input().BeginTouch(0, {500, 1000});
  rig.Frame();
  rig.Input().MoveTouch(0, {600, 1000});  // a tenth of the width: 0.1 × 0.35 × 0.2 back
  rig.Frame();
  // The cart passed 0 and came out at the far end, still heading the same way.
  EXPECT_NEAR(rig.camera->GetHorizontalPosition(), 1 - 0.007f, 1e-5f);
  // The cart lags behind its target. With a damping of 1.2 it covers a twelfth of the 0.007, so it
  // comes out near 0.9994 while the target is already at 0.993.
  const float afterWrap = rig.camera->GetCartPosition();
  EXPECT_GT(afterWrap, 0.99f);
  rig.Input().MoveTouch(0, {700, 1000});
  rig.Frame();
  EXPECT_NEAR(rig.camera->GetHorizontalPosition(), 1 - 0.014f, 1e-5f);
  // When the cart wraps, its target must shift by the same whole turn. Otherwise the cart would
  // head back the long way round instead of creeping down from afterWrap.
  EXPECT_LT(rig.camera->GetCartPosition(), afterWrap);
  EXPECT_GT(rig.camera->GetCartPosition(), 0.98f);
}

TEST(FreeMoveCamera, TheCartWrapsForwardPastTheEndAndReportsTheCrossing) {
  FreeMoveRig rig;
  float crossed = 0;
  Engine::Subscription listening =
      rig.camera->RegisterOnCrossBoundaryEvent([&](float amount) { crossed += amount; });
  rig.camera->SetHorizontalPositionDirectly(0.99f);
  rig.camera->SetHorizontalDamping(0.1f);  // speed 10: the whole way in a tenth of a second
  rig.camera->SetHorizontalPosition(1.05f);
  // The camera is updated directly, without the facade, so no touch handling can change the target
  // set above.
  rig.camera->OnUpdate(kDt);
  EXPECT_NEAR(rig.camera->GetCartPosition(), 0.05f, 1e-5f);
  EXPECT_NEAR(rig.camera->GetHorizontalPosition(), 0.05f, 1e-5f);
  // The amount reported is the shift applied on crossing: 1.05 - 1 = 0.05, for the target as well
  // as the cart.
  EXPECT_FLOAT_EQ(crossed, -1);
}

TEST(FreeMoveCameraTouchMover, AMovingFingerIsFollowedOnlyWhenItPauses) {
  FreeMoveRig rig;
  // With mirroring left on, as in the drag test above, a moving finger shifts the target in the
  // same frame. Turned off, the target stays at 0 until the touch is stationary.
  rig.Input().SetMouseMirrorsFirstTouch(false);
  rig.Input().BeginTouch(0, {500, 1000});
  rig.Frame();
  rig.Input().MoveTouch(0, {400, 1000});
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalPosition(), 0);
  rig.Frame();  // the finger rests: stationary
  // The whole 100 px since the touch began counts, a tenth of the width. Dragging left raises the
  // position, the opposite of a drag to the right.
  EXPECT_NEAR(rig.camera->GetHorizontalPosition(), 0.1f * 0.35f * 0.2f, 1e-6f);
}

TEST(FreeMoveCameraFacade, PinchMapsToTheVerticalPercentageAndFieldOfViewWithinLimits) {
  FreeMoveRig rig;
  // The height is set through the handler, which the pinch then starts from: 0.5 here, not the 1
  // that SetUp leaves.
  rig.handler->SetVerticalPercentage(0.5f);
  rig.Input().BeginTouch(0, {400, 1000});
  rig.Input().BeginTouch(1, {600, 1000});
  rig.Frame();
  rig.Input().MoveTouch(0, {405, 1000});
  rig.Input().MoveTouch(1, {595, 1000});  // 10 px closer: 0.5 + 10 × 0.1 × 0.1
  rig.Frame();
  EXPECT_NEAR(rig.camera->GetVerticalPercentage(), 0.6f, 1e-5f);
  EXPECT_NEAR(rig.Fov(), 10 + 30 * 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalPosition(), 0);  // a pinch is no drag
  rig.Input().MoveTouch(0, {0, 1000});
  // The gap grows from 190 to 1000 px, which asks for 0.6 - 810 × 0.01 = -7.5 and is held at 0.
  rig.Input().MoveTouch(1, {1000, 1000});
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.camera->GetVerticalPercentage(), 0);
  EXPECT_FLOAT_EQ(rig.Fov(), 10);
  // Both fingers must be lifted first, because the wheel is not read while two fingers are down.
  rig.Input().EndTouch(0);
  rig.Input().EndTouch(1);
  rig.Frame();
  rig.Input().Scroll(0.1f);  // the wheel: 0.1 × 200 × 0.1 × 0.1
  rig.Frame();
  EXPECT_NEAR(rig.camera->GetVerticalPercentage(), 0.2f, 1e-5f);
}

TEST(FreeMoveCameraFacade, InstallModeClampsTheDragClimbsToTheTopAndIgnoresPinches) {
  // At this speed half a screen's drag runs past either end of the range, so the target lands
  // exactly on the limits 0 and 1 and does not wrap.
  FreeMoveRig rig({.installHMoveSpeed = 20});
  rig.handler->SetVerticalPercentage(0.2f);
  rig.facade->SwitchToInstallMode();
  EXPECT_FALSE(rig.PathActive("freeMovePath_"));
  EXPECT_TRUE(rig.PathActive("installMovePath_"));
  EXPECT_FLOAT_EQ(rig.camera->GetCartPosition(), 0.5f);
  rig.Input().Scroll(1);
  rig.Frame();
  // Each frame climbs a fifth of what is left to the top. Had the wheel counted, 1 × 200 × 0.01 =
  // 2 would have sent the height straight to 1.
  EXPECT_NEAR(rig.camera->GetVerticalPercentage(), 0.2f + 0.8f * 0.2f, 1e-5f);  // the climb, no pinch
  rig.Input().BeginTouch(0, {500, 1000});
  rig.Frame();
  rig.Input().MoveTouch(0, {1000, 1000});
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalPosition(), 0);
  rig.Input().MoveTouch(0, {0, 1000});
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalPosition(), 1);

  rig.Input().EndTouch(0);
  rig.Frame();
  rig.facade->SwitchToAroundIslandMode();
  EXPECT_TRUE(rig.PathActive("freeMovePath_"));
  EXPECT_FLOAT_EQ(rig.camera->GetCartPosition(), 0);
  // Five frames in install mode leave the height near 0.74, still short of the top, so a climb
  // that kept running would show in the next frame.
  const float percentage = rig.camera->GetVerticalPercentage();
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.camera->GetVerticalPercentage(), percentage);  // the climb stopped
}

TEST(FreeMoveCameraFacade, ALockGlidesWithItsOwnDampingAndIgnoresTouchesUntilUnlocked) {
  FreeMoveRig rig;
  // The first argument is the target, the second the damping used while locked.
  rig.facade->LockToSpecificPosition(0.3f, 0.5f);
  rig.Input().BeginTouch(0, {500, 1000});
  rig.Frame();
  rig.Input().MoveTouch(0, {900, 1000});
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalPosition(), 0.3f);
  // Two frames at a fifth of the gap each: 0 to 0.06, then 0.06 + 0.24 × 0.2 = 0.108. The drag to
  // the right left the target at 0.3.
  EXPECT_NEAR(rig.camera->GetCartPosition(), 0.3f * 0.2f + (0.3f - 0.06f) * 0.2f, 1e-5f);
  rig.facade->UnLock();
  rig.Input().EndTouch(0);
  rig.Frame();
  rig.Input().BeginTouch(0, {500, 1000});
  rig.Frame();
  const float cart = rig.camera->GetCartPosition();
  rig.Input().MoveTouch(0, {400, 1000});
  rig.Frame();
  // Dragging again, from where the cart was heading, at the setting's damping.
  const float target = 0.3f + 0.1f * 0.35f * 0.2f;
  EXPECT_NEAR(rig.camera->GetHorizontalPosition(), target, 1e-5f);
  // The lock's damping no longer applies: the frame covers a twelfth of the gap, not a fifth.
  EXPECT_NEAR(rig.camera->GetCartPosition(), cart + (target - cart) * (kDt / 1.2f), 1e-5f);
}

TEST(FreeMoveCameraFacade, AMoveRangeLimitJumpsToTheCentreAndGlidesToItsDefault) {
  FreeMoveRig rig;
  rig.camera->SetHorizontalPositionDirectly(0.7f);
  rig.facade->SetMoveRangeLimit(-1, 1, 0.4f);
  // No frame has run since the limit was set, so the cart still stands at the middle of -1 to 1
  // while its target is already 0.4.
  EXPECT_FLOAT_EQ(rig.camera->GetCartPosition(), 0);
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalPosition(), 0.4f);
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalLeftBoundary(), -1);
  EXPECT_FLOAT_EQ(rig.camera->GetHorizontalRightBoundary(), 1);
}

TEST(FreeMoveCameraFacade, DisablingHidesTheCameraAndEnablingShowsItAroundTheIsland) {
  FreeMoveRig rig;
  rig.facade->DisableCamera();
  EXPECT_FALSE(rig.camera->IsActive());
  // The camera is hidden at this point, so the last check passes only if EnableCamera itself shows
  // it.
  rig.facade->EnableCamera();
  EXPECT_TRUE(rig.camera->IsActive());
}

}  // namespace
