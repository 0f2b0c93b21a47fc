/*
 * Builds small scenes of rigs, paths and carts, steps the runtime and reads the transforms back,
 * since it is the step that moves the objects. A brain on the real camera takes position and field
 * of view from the winning rig. A dolly path supplies world positions to a cart and to a virtual
 * camera, and a free look rig turns two axis values into a place on an orbit round its target.
 * Vectors are compared with a tolerance because they come out of float arithmetic.
 */
#include "engine/camera/virtual_camera.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(LookRotation, TurnsForwardOntoTheDirectionKeepingUpUp) {
  // The last direction is parallel to up, so up alone cannot settle the roll there; the right axis
  // must still come out horizontal.
  for (Vector3 direction : {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(1, -1, 2), Vector3(0, -1, 0)}) {
    const Quaternion q = LookRotation(direction);
    ExpectNear(q * Vector3::Forward(), direction.Normalized());
    EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0, 1e-4f);  // no roll
  }
}

TEST(CameraBrain, FollowsTheLiveRigOfHighestPriorityLatestEnabledAmongEquals) {
  Runtime runtime;
  auto& real = runtime.CreateObject("PetRoomCamera");
  auto* camera = real.AddComponent<Camera>();
  auto* brain = real.AddComponent<CameraBrain>();
  auto rig = [&](const char* name, Vector3 position, int priority, float fov) {
    auto& object = runtime.CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto* vcam = object.AddComponent<VirtualCamera>();
    vcam->SetPriority(priority);
    vcam->Lens().fieldOfView = fov;
    return vcam;
  };
  auto* low = rig("Low", {1, 0, 0}, 5, 30);
  auto* high = rig("High", {2, 0, 0}, 20, 50);
  // Ties with High on priority but is enabled later, so it wins.
  auto* equal = rig("Equal", {3, 0, 0}, 20, 70);
  runtime.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), equal);
  ExpectNear(real.GetTransform().Position(), {3, 0, 0});
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 70);

  // An inactive object drops its rig from the choice just as a disabled component does below.
  equal->GetGameObject().SetActive(false);
  runtime.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), high);
  high->SetEnabled(false);
  runtime.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), low);
  ExpectNear(real.GetTransform().Position(), {1, 0, 0});
  brain->SetDefaultBlendStyle(CameraBlendStyle::Cut);
  EXPECT_EQ(brain->DefaultBlendStyle(), CameraBlendStyle::Cut);
}

TEST(DollyPath, CartsAndTrackedDollyCamerasSitOnThePath) {
  Runtime runtime;
  auto& pathObject = runtime.CreateObject("FreeMovePath");
  pathObject.GetTransform().SetPosition({0, 1, 0});
  auto* path = pathObject.AddComponent<DollyPath>();
  // Waypoints are local to the path's object, whose height of 1 shows up in the positions below.
  path->SetWaypoints({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}});
  path->SetLooped(true);
  // Looped, the square has four equal segments: 0.125 * 4 = 0.5, halfway along the first. 1.125
  // wraps round to the same point.
  ExpectNear(path->EvaluatePositionNormalized(0.125f), {2, 1, 0});
  ExpectNear(path->EvaluatePositionNormalized(1.125f), {2, 1, 0});
  ExpectNear(path->EvaluatePositionNormalized(0.875f), {0, 1, 2});  // the closing segment

  auto& cartObject = runtime.CreateObject("Cart");
  auto* cart = cartObject.AddComponent<DollyCart>();
  cart->SetPath(path);
  cart->SetPosition(0.9f);
  cart->SetSpeed(0.5f);
  // 0.9 + 0.5 * 0.4 = 1.1, which wraps to 0.1. That is 0.4 of the first segment, so x = 0.4 * 4 =
  // 1.6.
  runtime.Step(0.4f);
  EXPECT_NEAR(cart->Position(), 0.1f, 1e-5f);
  ExpectNear(cartObject.GetTransform().Position(), {1.6f, 1, 0});

  // An open path clamps instead of wrapping. It also loses the closing segment, so 0.5 now means
  // 1.5 of three segments, the middle of the second.
  path->SetLooped(false);
  EXPECT_FLOAT_EQ(path->StandardizePosition(1.5f), 1);
  auto& cameraObject = runtime.CreateObject("HorizontalCamera");
  auto* vcam = cameraObject.AddComponent<VirtualCamera>();
  EXPECT_EQ(vcam->GetTrackedDolly(), nullptr);
  vcam->AddTrackedDolly().path = path;
  vcam->GetTrackedDolly()->pathPosition = 0.5f;
  runtime.Step();
  ExpectNear(cameraObject.GetTransform().Position(), {4, 1, 2});
}

TEST(FreeLookCamera, ReadsItsAxesThroughTheHookAndOrbitsTheTarget) {
  Runtime runtime;
  auto& pet = runtime.CreateObject("Pet");
  pet.GetTransform().SetPosition({10, 0, 0});
  auto& rigObject = runtime.CreateObject("PetCamera");
  auto* rig = rigObject.AddComponent<FreeLookCamera>();
  rig->SetFollow(&pet.GetTransform());
  rig->SetLookAt(&pet.GetTransform());
  auto& system = runtime.Extension<VirtualCameraSystem>();

  // Default: the runtime's input axes.
  runtime.GetInput().SetAxis("Mouse X", 0.5f);
  // The axis turns at 300 degrees a second under full input: 0.5 * 300 * 0.1 = 15.
  runtime.Step(0.1f);
  EXPECT_NEAR(rig->XAxis().value, 15, 1e-4f);

  system.SetAxisInputHook([](const std::string& axis) { return axis == "Mouse X" ? 1.0f : -10.0f; });
  runtime.Step(0.6f);  // 15 + 180 wraps past 180
  EXPECT_NEAR(rig->XAxis().value, -165, 1e-3f);
  EXPECT_FLOAT_EQ(rig->YAxis().value, 0);  // clamped at the bottom

  // With no input the axes stay where the test puts them, so the step only turns them into a
  // position.
  system.SetAxisInputHook([](const std::string&) { return 0.0f; });
  rig->XAxis().value = 0;
  rig->YAxis().value = 1;
  runtime.Step();
  // A Y axis of 1 is the top orbit, 4.5 above the target and 1.75 behind it, because an X axis of
  // 0 looks along +z.
  ExpectNear(rigObject.GetTransform().Position(), {10, 4.5f, -1.75f});
  ExpectNear(rigObject.GetTransform().Rotation() * Vector3::Forward(), Vector3(0, -4.5f, 1.75f).Normalized());

  rig->YAxis().value = 0.25f;  // halfway between bottom and middle
  rigObject.AddComponent<CameraOffset>()->SetOffset({0, 0, 1});
  runtime.Step();
  // Height and radius lie midway between those of the two orbits. The offset is applied in the
  // camera's own axes after it has been aimed, so one unit of z moves it straight towards the
  // target.
  const Vector3 orbit(10, 1.45f, -2.15f);
  const Vector3 forward = (Vector3(10, 0, 0) - orbit).Normalized();
  ExpectNear(rigObject.GetTransform().Position(), orbit + forward);
  rig->SetRecenterToTargetHeading(true);
  EXPECT_TRUE(rig->RecenterToTargetHeading());
}
