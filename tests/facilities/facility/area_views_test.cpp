// An area's touch target: a touch through the room camera on its collider presses it, only while open.
#include "facilities/facility/area_views.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace {

using GameLogic::FacilitySystem::FacilityAreaButtonTriggerView;

struct AreaTouchRig {
  AreaTouchRig() {
    auto& cameraObject = runtime.CreateObject("RoomCamera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    camera = cameraObject.AddComponent<Engine::Camera>();
    auto& area = runtime.CreateObject("Area");
    auto* collider = area.AddComponent<Engine::BoxCollider>();
    collider->SetSize({6, 2, 4});
    button = area.AddComponent<FacilityAreaButtonTriggerView>();
    button->SetCollider(collider);
    button->SetTouchCamera(camera);
    button->RegisterOnClickAreaEvent([this] { ++presses; });
  }
  // A touch at the screen point of a world point, one frame down and one up.
  void TouchAt(Engine::Vector3 world) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    runtime.GetInput().BeginTouch(0, {screen.x, screen.y});
    runtime.Step();
    runtime.GetInput().EndTouch(0);
    runtime.Step();
  }

  Engine::Runtime runtime;
  Engine::Camera* camera = nullptr;
  FacilityAreaButtonTriggerView* button = nullptr;
  int presses = 0;
};

TEST(FacilityAreaButtonTriggerView, ATouchOnTheAreaPressesItOnlyWhileOpen) {
  AreaTouchRig rig;
  rig.TouchAt({0, 0, 0});
  EXPECT_EQ(rig.presses, 0);
  EXPECT_FALSE(rig.button->GetCollider()->IsEnabled());
  rig.button->OpenTrigger();
  rig.TouchAt({0, 0, 0});
  EXPECT_EQ(rig.presses, 1);
  rig.TouchAt({20, 0, 0});  // beside the area
  EXPECT_EQ(rig.presses, 1);
  rig.button->CloseTrigger();
  rig.TouchAt({0, 0, 0});
  EXPECT_EQ(rig.presses, 1);
}

}  // namespace
