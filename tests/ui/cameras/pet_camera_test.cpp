/*
 * Checks the cat camera's swoop to the head, pinch zoom, panning, orbit control and following of
 * targets. The camera needs no facade to tick it: stepping the runtime runs its updates, and
 * double taps reach it as events raised on the touch object it shares with the rig. Results are
 * read from the free-look component's vertical axis, the z of the camera offset, which is the zoom
 * distance, and the position of the camera's own object.
 */
#include "ui/cameras/pet_camera.h"

#include <gtest/gtest.h>

#include "camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"

namespace {

using GameUI::PetCamera;

// The two raw pointers refer to components on a child of the camera's object. They are not owned
// here and are valid only while the base's runtime keeps that object.
struct PetCameraRig : TestSupport::CameraRig {
  PetCameraRig() {
    camera = kernel.Get<PetCamera>();
    touch = kernel.Get<GameLogic::PetRoomSystem::SelectPetTouch>();
    camera->SetUp();
    rig = camera->GetGameObject().FindChild("freeLookCamera_")->GetComponent<Engine::FreeLookCamera>();
    offset = camera->GetGameObject().FindChild("freeLookCamera_")->GetComponent<Engine::CameraOffset>();
  }
  // Writes the offset directly, past the pinch handling, so a test can start from a chosen
  // distance.
  void SetDistance(float z) { offset->SetOffset({0, 0, z}); }
  float Distance() { return offset->Offset().z; }

  std::shared_ptr<PetCamera> camera;
  std::shared_ptr<GameLogic::PetRoomSystem::SelectPetTouch> touch;
  Engine::FreeLookCamera* rig = nullptr;
  Engine::CameraOffset* offset = nullptr;
};

TEST(PetCamera, TheHeadSwoopReachesItsTargetInOneSecondOfUnscaledTime) {
  PetCameraRig r;
  // Scaled time stands still at 0, so the swoop can finish only if it counts unscaled time.
  r.runtime.GetTime().SetTimeScale(0);
  int reached = 0;
  Engine::Subscription listening = r.camera->RegisterOnZoomToPetHeadEvent([&] { ++reached; });
  r.rig->YAxis().value = 0.9f;
  r.SetDistance(7);
  r.camera->ZoomToPetHead();
  EXPECT_FLOAT_EQ(r.Distance(), 2.5f);  // at once
  r.runtime.Step(0.5f);
  // Halfway through, the ease-out has covered 0.75 of the way from 0.9 to 0.3, which gives 0.45.
  EXPECT_NEAR(r.rig->YAxis().value, 0.9f + (0.3f - 0.9f) * 0.75f, 1e-4f);  // ease-out: three quarters there
  EXPECT_EQ(reached, 0);
  r.runtime.Step(0.5f);
  EXPECT_NEAR(r.rig->YAxis().value, 0.3f, 1e-4f);
  EXPECT_EQ(reached, 1);
  // A further step after arrival shows that the event is not raised again.
  r.runtime.Step(0.5f);
  EXPECT_EQ(reached, 1);
}

TEST(PetCamera, TheHeadSwoopFromTheHeadHeightStillTakesASecond) {
  PetCameraRig r;
  int reached = 0;
  Engine::Subscription listening = r.camera->RegisterOnZoomToPetHeadEvent([&] { ++reached; });
  // The height is already the target, so there is no way to travel. The event must still wait the
  // full second, which a duration worked out from the distance would not give.
  r.rig->YAxis().value = 0.3f;
  r.camera->ZoomToPetHead();
  r.runtime.Step(0.9f);
  EXPECT_EQ(reached, 0);
  r.runtime.Step(0.1f);
  EXPECT_EQ(reached, 1);
}

TEST(PetCamera, PinchZoomStaysWithinItsLimits) {
  PetCameraRig r;
  r.SetDistance(5);
  r.Input().BeginTouch(0, {400, 1000});
  r.Input().BeginTouch(1, {600, 1000});
  r.runtime.Step(0.1f);
  r.Input().MoveTouch(0, {450, 1000});
  r.Input().MoveTouch(1, {550, 1000});  // 100 px closer: 5 - 100 × 0.01 × 0.1 (nearer)
  r.runtime.Step(0.1f);
  EXPECT_NEAR(r.Distance(), 4.9f, 1e-4f);
  r.Input().MoveTouch(0, {0, 1000});
  // The gap grows from 100 to 20000 px: 4.9 + 19900 × 0.001 = 24.8, held at 10.
  r.Input().MoveTouch(1, {20000, 1000});
  r.runtime.Step(0.1f);
  EXPECT_FLOAT_EQ(r.Distance(), 10);
  // Both fingers on one point close the gap by 20000 px, which asks for 10 - 20 and is held at 2.
  r.Input().MoveTouch(0, {10000, 1000});
  r.Input().MoveTouch(1, {10000, 1000});
  r.runtime.Step(0.1f);
  EXPECT_FLOAT_EQ(r.Distance(), 2);
  r.camera->DisableZoom();
  // This opens the gap by 10000 px, enough for 10 more distance, so staying at 2 shows that the
  // pinch is ignored.
  r.Input().MoveTouch(0, {0, 1000});
  r.runtime.Step(0.1f);
  EXPECT_FLOAT_EQ(r.Distance(), 2);
}

TEST(PetCamera, PanningIsFasterNearerAndNeverBelowTheMinimumShare) {
  struct Case {
    float distance;
    float share;
  };
  // The share falls evenly from 1 at distance 2 to 0 at distance 10: (10 - 6) / 8 = 0.5. At 10 it
  // is raised to the minimum of 0.02, so the camera can still be panned.
  for (Case c : {Case{2, 1}, Case{6, 0.5f}, Case{10, 0.02f}}) {
    PetCameraRig r;
    // With rotation off, the finger's axis moves the camera's object instead of turning the orbit.
    r.camera->DisableRotate();
    r.camera->DisableZoom();
    r.SetDistance(c.distance);
    r.Input().SetAxis("Mouse X", 1);
    r.runtime.Step(0.1f);
    // The move is against the finger: at distance 2 it is 1 × 6.5 × 0.1 = 0.65 to the left.
    EXPECT_NEAR(r.camera->GetTransform().Position().x, -(c.share * 6.5f * 0.1f), 1e-4f) << c.distance;
  }
}

TEST(PetCamera, TheFingerTurnsTheOrbitOnlyWithControlAndRotationOn) {
  PetCameraRig r;
  r.camera->Initialize();
  EXPECT_FLOAT_EQ(r.rig->YAxis().value, 0.3f);
  auto& system = r.runtime.Extension<Engine::VirtualCameraSystem>();
  r.Input().SetAxis("Mouse X", 0.5f);
  // The axis is read through the camera system, as the orbit gets it, so the camera can answer 0
  // although the input itself still holds 0.5.
  EXPECT_FLOAT_EQ(system.GetInputAxis("Mouse X"), 0.5f);
  r.camera->DisableRotate();
  EXPECT_FLOAT_EQ(system.GetInputAxis("Mouse X"), 0);
  // Rotation goes back on first, so the 0 below can come only from the lost player control.
  r.camera->EnableRotate();
  r.camera->DisablePlayerControl();
  EXPECT_FLOAT_EQ(system.GetInputAxis("Mouse X"), 0);
}

TEST(PetCamera, ADoubleTapOnACatFollowsItAndOnAFacilityOnlyWhenAllowed) {
  PetCameraRig r;
  Engine::GameObject& cat = r.runtime.CreateObject("Cat");
  cat.GetTransform().SetPosition({3, 0, 4});
  cat.GetTransform().SetEulerAngles({0, 90, 0});
  Engine::GameObject& facility = r.runtime.CreateObject("Facility");
  facility.GetTransform().SetPosition({-5, 0, 0});
  std::vector<std::string> focused;
  Engine::Subscription pets = r.camera->RegisterOnFocusPetEvent(
      [&](Engine::Transform& t) { focused.push_back(t.GetGameObject().Name()); });
  Engine::Subscription facilities = r.camera->RegisterOnFocusFacilityEvent(
      [&](Engine::Transform& t) { focused.push_back("facility " + t.GetGameObject().Name()); });

  // Focusing on facilities is off until EnableFocusFacility is called, so this tap raises no
  // event.
  r.touch->RaiseDoubleClickFacility(facility.GetTransform());
  EXPECT_TRUE(focused.empty());
  r.touch->RaiseDoubleClickPet(cat.GetTransform());
  EXPECT_EQ(focused, std::vector<std::string>{"Cat"});
  cat.GetTransform().SetPosition({6, 0, 4});  // the cat walks on; the rig follows
  r.runtime.Step(0.1f);
  EXPECT_EQ(r.camera->GetTransform().Position(), Engine::Vector3(6, 0, 4));
  // The look transform takes over the cat's heading as well as its place.
  EXPECT_NEAR(r.camera->GetGameObject().FindChild("lookTransform_")->GetTransform().EulerAngles().y, 90,
              1e-3f);

  r.camera->EnableFocusFacility();
  r.touch->RaiseDoubleClickFacility(facility.GetTransform());
  EXPECT_EQ(focused.back(), "facility Facility");
  // No step has run since the tap: the camera moves to a new target at once.
  EXPECT_EQ(r.camera->GetTransform().Position(), Engine::Vector3(-5, 0, 0));
}

TEST(PetCamera, WithRotationOffATargetIsVisitedButNotFollowed) {
  PetCameraRig r;
  Engine::GameObject& cat = r.runtime.CreateObject("Cat");
  cat.GetTransform().SetPosition({1, 0, 0});
  r.camera->DisableRotate();
  // SetTarget moves the camera to (1, 0, 0) at once. Later moves of the cat are not picked up
  // while rotation is off, so the step below leaves it there.
  r.camera->SetTarget(cat.GetTransform());
  cat.GetTransform().SetPosition({2, 0, 0});
  r.runtime.Step(0.1f);
  EXPECT_EQ(r.camera->GetTransform().Position(), Engine::Vector3(1, 0, 0));
}

}  // namespace
