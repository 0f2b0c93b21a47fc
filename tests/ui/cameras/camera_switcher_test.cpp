/*
 * Runs the camera switcher's operations and checks which cameras are shown, which controls stay on
 * and how the room camera blends afterwards. A test calls the switcher and then reads the cameras
 * themselves, so both must come from the same container and share the same camera objects. Each
 * test, and each row of the table, builds a rig of its own, so nothing carries over between
 * operations.
 */
#include "ui/cameras/camera_switcher.h"

#include <gtest/gtest.h>

#include "camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/cameras/pet_camera.h"

namespace {

using GameUI::CameraSwitcher;
using Style = Engine::CameraBlendStyle;

// The base constructor has loaded the bindings by the time this body runs, so the container can be
// asked for cameras here. Nothing calls Show or Initialize, so the tests start from the state that
// the SetUp calls leave.
struct SwitcherRig : TestSupport::CameraRig {
  SwitcherRig() {
    kernel.Get<GameUI::FreeMoveCameraFacade>()->SetUp();
    petCamera = kernel.Get<GameUI::PetCamera>();
    petCamera->SetUp();
    petRoomCamera = kernel.Get<GameUI::PetRoomCamera>();
    petRoomCamera->SetUp();
    intro = kernel.Get<GameLogic::PetRoomSystem::IntroVirtualCamera>();
    freeMove = kernel.Get<GameUI::FreeMoveCamera>();
    switcher = kernel.Get<CameraSwitcher>();
  }
  // The style is read from the brain component on the room camera's own object, the same value
  // that DisableBlending sets to Cut.
  Style Blend() {
    return petRoomCamera->GetGameObject().GetComponent<Engine::CameraBrain>()->DefaultBlendStyle();
  }

  std::shared_ptr<GameUI::PetCamera> petCamera;
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera;
  std::shared_ptr<GameLogic::PetRoomSystem::IntroVirtualCamera> intro;
  std::shared_ptr<GameUI::FreeMoveCamera> freeMove;
  std::shared_ptr<CameraSwitcher> switcher;
};

// A row gives the whole state after the call, not just the part the operation is about, so an
// operation that also changes another camera or control fails its row.
TEST(CameraSwitcher, EachOperationSetsItsCamerasAndBlending) {
  struct Case {
    const char* name;
    void (CameraSwitcher::*operation)();
    bool freeMoveShown, petCameraShown, introShown, playerControl, zoom;
    Style blend;
  };
  // From every camera shown, player control and zoom on, blending off.
  const Case cases[] = {
      {"CloseAllCamera", &CameraSwitcher::CloseAllCamera, false, false, true, true, true, Style::Cut},
      {"ActiveFreeMoveCamera", &CameraSwitcher::ActiveFreeMoveCamera, true, false, true, true, true,
       Style::Cut},
      {"EnableInstallMode", &CameraSwitcher::EnableInstallMode, true, true, true, true, true, Style::Cut},
      {"DisableInstallMode", &CameraSwitcher::DisableInstallMode, true, true, true, true, true,
       Style::EaseInOut},
      {"ActiveIntroCamera", &CameraSwitcher::ActiveIntroCamera, false, false, true, true, true, Style::Cut},
      {"HideIntroCamera", &CameraSwitcher::HideIntroCamera, true, true, false, true, true, Style::EaseInOut},
      {"LockCamera", &CameraSwitcher::LockCamera, true, true, true, false, true, Style::Cut},
      {"UnLockCamera", &CameraSwitcher::UnLockCamera, true, true, true, true, true, Style::EaseInOut},
      {"FocusToPetHead", &CameraSwitcher::FocusToPetHead, true, true, true, true, false, Style::Cut},
      {"UnFocusPetHead", &CameraSwitcher::UnFocusPetHead, true, true, true, true, true, Style::Cut},
  };
  for (const Case& c : cases) {
    SwitcherRig r;
    // Blending starts off, so a row that expects EaseInOut shows that the operation turned it on.
    // A row that expects Cut shows only that blending is off afterwards.
    r.petRoomCamera->DisableBlending();
    (*r.switcher.*c.operation)();
    EXPECT_EQ(r.freeMove->IsActive(), c.freeMoveShown) << c.name;
    EXPECT_EQ(r.petCamera->IsActive(), c.petCameraShown) << c.name;
    EXPECT_EQ(r.intro->IsActive(), c.introShown) << c.name;
    EXPECT_EQ(r.petCamera->IsPlayerControlEnabled(), c.playerControl) << c.name;
    EXPECT_EQ(r.petCamera->IsZoomEnabled(), c.zoom) << c.name;
    EXPECT_EQ(r.Blend(), c.blend) << c.name;
  }
}

// Entering install mode puts the cart at 0.5; leaving it must put the cart back at 0 and make the
// free path active again.
TEST(CameraSwitcher, InstallModeAndBackToTheIslandSwapThePaths) {
  SwitcherRig r;
  r.switcher->EnableInstallMode();
  EXPECT_FLOAT_EQ(r.freeMove->GetCartPosition(), 0.5f);
  r.switcher->ActiveFreeMoveCamera();
  EXPECT_FLOAT_EQ(r.freeMove->GetCartPosition(), 0);
  EXPECT_TRUE(r.freeMove->GetGameObject().FindChild("freeMovePath_")->ActiveSelf());
}

TEST(CameraSwitcher, FocusingOnTheHeadRecentersTheHeadingUntilUnfocused) {
  SwitcherRig r;
  auto* rig =
      r.petCamera->GetGameObject().FindChild("freeLookCamera_")->GetComponent<Engine::FreeLookCamera>();
  r.switcher->FocusToPetHead();
  EXPECT_TRUE(rig->RecenterToTargetHeading());
  r.switcher->UnFocusPetHead();
  EXPECT_FALSE(rig->RecenterToTargetHeading());
}

}  // namespace
