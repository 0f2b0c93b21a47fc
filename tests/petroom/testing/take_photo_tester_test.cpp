/*
 * Key presses switch a camera rig's following of the tester object on and off, and the rig's x
 * position shows which state it is in. The fixture builds the tester with its camera modules and
 * runs one frame before a test starts. Tests then alternate Tap with RigXAfterMovingTo: a rig that
 * follows ends at the new x, one that does not keeps its old x.
 */
#include "petroom/testing/take_photo_tester.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "framework/kernel/kernel_initializer.h"
#include "ui/cameras/camera_rig.h"
#include "ui/cameras/free_camera_module.h"
#include "ui/cameras/pet_camera.h"

namespace {

using GameFramework::KernelInitializer;
using GameLogic::PetRoomSystem::TakePhotoTester;

constexpr float kPhotoFrame = 1.0f / 60.0f;

struct TakePhotoTesterTest : ::testing::Test {
  TakePhotoTesterTest() {
    // Reached through a shared instance, so the same call is made before the build and again in
    // the destructor.
    KernelInitializer::GetInstance().InitialKernel();
    runtime.GetDevice().Configure({.screenWidth = 1000, .screenHeight = 2000});
    runtime.BeginBuild();
    Engine::GameObject& root = runtime.CreateObject("TakePhotoTester");
    Engine::GameObject& modules = root.CreateChild("Modules");
    modules.AddComponent<GameUI::FreeCameraModule>();
    modules.AddComponent<TestSupport::CameraStandInsModule>();
    tester = root.AddComponent<TakePhotoTester>();
    runtime.EndBuild({&root});
    runtime.Step(kPhotoFrame);
  }
  ~TakePhotoTesterTest() override { KernelInitializer::GetInstance().InitialKernel(); }
  void Tap(Engine::KeyCode key) {
    runtime.GetInput().PressKey(key);
    runtime.Step(kPhotoFrame);
    runtime.GetInput().ReleaseKey(key);
  }
  // Moves the tester, then runs a frame; answers where the camera rig is.
  float RigXAfterMovingTo(float x) {
    tester->GetTransform().SetPosition({x, 0, 0});
    runtime.Step(kPhotoFrame);
    return camera().GetTransform().Position().x;
  }
  // Dereferences without a check; the first test therefore asserts the pointer before it calls
  // this.
  GameUI::PetCamera& camera() const { return *tester->GetPetCamera(); }

  Engine::Runtime runtime;
  TakePhotoTester* tester = nullptr;
};

TEST_F(TakePhotoTesterTest, TheCameraFromItsOwnContainerIsShown) {
  ASSERT_NE(tester->GetPetCamera(), nullptr);
  EXPECT_TRUE(camera().IsActive());
}

TEST_F(TakePhotoTesterTest, EscapeTargetsTheTesterMStopsFollowingAndRFollowsAgain) {
  tester->GetTransform().SetPosition({1, 0, 0});
  Tap(Engine::KeyCode::Escape);
  EXPECT_FLOAT_EQ(camera().GetTransform().Position().x, 1.0f);
  EXPECT_FLOAT_EQ(RigXAfterMovingTo(3), 3.0f);  // following
  Tap(Engine::KeyCode::M);
  EXPECT_FLOAT_EQ(RigXAfterMovingTo(5), 3.0f);  // rotation off, target dropped
  Tap(Engine::KeyCode::R);
  EXPECT_FLOAT_EQ(RigXAfterMovingTo(6), 3.0f);  // rotation back on, but no target yet
  // The tester already stands at 6 while the rig is still at 3, so this one frame has to bring the
  // rig over.
  Tap(Engine::KeyCode::Escape);
  EXPECT_FLOAT_EQ(camera().GetTransform().Position().x, 6.0f);
  EXPECT_FLOAT_EQ(RigXAfterMovingTo(7), 7.0f);
}

}  // namespace
