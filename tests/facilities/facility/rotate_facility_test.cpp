// The drag that turns the selected object's pivot: the numbers of a drag and how a pivot's yaw is read.
#include <gtest/gtest.h>

#include <memory>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "facilities/facility/facility_placement.h"
#include "facilities/facility/rotate_facility_view.h"

namespace {

using namespace GameLogic::FacilitySystem;

struct RotateRig {
  RotateRig() {
    runtime.GetDevice().Configure({.screenWidth = 1000, .screenHeight = 2000});
    view = RotateFacilityViewTemplate().InstantiateAs<RotateFacilityView>(runtime.CreateObject("Canvas"));
    view->SetUp();
    presenter = std::make_shared<RotateFacilityPresenter>(std::make_shared<RotateFacilityModel>(),
                                                          Engine::DI::NonOwning<IRotateFacilityView>(view),
                                                          Engine::DI::NonOwning(&runtime));
    presenter->SetUp();
    pivot = &runtime.CreateObject("Pivot").GetTransform();
  }
  // One finger down at x, then moved to each x in turn, a frame apart.
  void Drag(float from, std::initializer_list<float> to) {
    auto& input = runtime.GetInput();
    input.BeginTouch(0, {from, 500});
    presenter->InputDown();
    for (float x : to) {
      input.EndFrame();
      input.MoveTouch(0, {x, 500});
      presenter->InputDrag();
    }
    input.EndFrame();
    input.EndTouch(0);
    presenter->InputDragEnd();
    input.EndFrame();
  }
  float PivotYaw() const { return pivot->LocalEulerAngles().y; }

  Engine::Runtime runtime;
  RotateFacilityView* view = nullptr;
  std::shared_ptr<RotateFacilityPresenter> presenter;
  Engine::Transform* pivot = nullptr;
};

TEST(RotateFacilityPresenter, AQuarterWidthToTheLeftTurnsThirtySevenAndAHalfAndTheAngleStopsAtNinety) {
  RotateRig rig;
  EXPECT_FALSE(rig.view->IsActive());  // hidden at set-up
  rig.presenter->SetPivotTransform(rig.pivot);
  rig.Drag(500, {250});
  EXPECT_FLOAT_EQ(rig.presenter->GetRotateFacilityAngle(), 37.5f);
  EXPECT_NEAR(rig.PivotYaw(), 37.5f, 1e-3);
  rig.Drag(500, {400, 0});
  EXPECT_FLOAT_EQ(rig.presenter->GetRotateFacilityAngle(), 90);
  rig.Drag(0, {1000});  // a whole width to the right: 150 down
  EXPECT_FLOAT_EQ(rig.presenter->GetRotateFacilityAngle(), -60);
  // A move after the drag has ended turns nothing.
  rig.presenter->InputDrag();
  EXPECT_FLOAT_EQ(rig.presenter->GetRotateFacilityAngle(), -60);
  rig.presenter->ResetRotation();
  EXPECT_FLOAT_EQ(rig.presenter->GetRotateFacilityAngle(), 0);
  EXPECT_NEAR(rig.PivotYaw(), 0, 1e-3);
}

TEST(RotateFacilityPresenter, APivotsYawIsReadBelowZeroPastTheMaximum) {
  struct Case {
    float yaw;
    float angle;
  };
  for (const Case c : {Case{45, 45}, Case{90, 90}, Case{300, -60}, Case{330, -30}, Case{180, -180}}) {
    RotateRig rig;
    rig.pivot->SetEulerAngles({0, c.yaw, 0});
    rig.presenter->SetPivotTransform(rig.pivot);
    EXPECT_NEAR(rig.presenter->GetRotateFacilityAngle(), c.angle, 1e-3) << c.yaw;
  }
  RotateRig rig;
  rig.pivot->SetEulerAngles({0, 180, 0});
  rig.presenter->SetPivotTransform(rig.pivot);
  rig.Drag(500, {501});  // the next step clamps it
  EXPECT_FLOAT_EQ(rig.presenter->GetRotateFacilityAngle(), -90);
}

}  // namespace
