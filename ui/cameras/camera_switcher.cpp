/*
 * Runs short, fixed sequences of switches on four injected cameras; no current mode is stored
 * here. The free-move and intro modes first go through CloseAllCamera, while install mode and the
 * lock are laid over whatever is active. Blending of the room camera is the state these modes
 * share: entering install mode, the intro or the lock turns it off, and the matching call turns it
 * on again without looking at which other mode is still running.
 */
#include "ui/cameras/camera_switcher.h"

#include "engine/container/factory.h"
#include "petroom/intro/intro_cameras.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/cameras/pet_camera.h"
#include "ui/cameras/pet_room_camera.h"

namespace GameUI {

CameraSwitcher::CameraSwitcher(
    std::shared_ptr<PetCamera> petCamera, std::shared_ptr<PetRoomCamera> petRoomCamera,
    std::shared_ptr<FreeMoveCameraFacade> freeMoveCameraFacade,
    std::shared_ptr<GameLogic::PetRoomSystem::IntroVirtualCamera> introVirtualCamera)
    : petCamera_(std::move(petCamera)),
      petRoomCamera_(std::move(petRoomCamera)),
      freeMoveCameraFacade_(std::move(freeMoveCameraFacade)),
      introVirtualCamera_(std::move(introVirtualCamera)) {}

// Leaves the intro camera and the room camera's blending alone, so ending the intro takes
// HideIntroCamera as well.
void CameraSwitcher::CloseAllCamera() {
  freeMoveCameraFacade_->DisableCamera();
  petCamera_->Hide();
}

void CameraSwitcher::ActiveFreeMoveCamera() {
  CloseAllCamera();
  freeMoveCameraFacade_->SwitchToAroundIslandMode();
}

void CameraSwitcher::EnableInstallMode() {
  freeMoveCameraFacade_->SwitchToInstallMode();
  petRoomCamera_->DisableBlending();
}

// Restores blending only; the free-move camera keeps its install arrangement until
// ActiveFreeMoveCamera or CloseAllCamera is called.
void CameraSwitcher::DisableInstallMode() { petRoomCamera_->EnableBlending(); }

void CameraSwitcher::ActiveIntroCamera() {
  CloseAllCamera();
  introVirtualCamera_->Show();
  petRoomCamera_->DisableBlending();
}

void CameraSwitcher::HideIntroCamera() {
  introVirtualCamera_->Hide();
  petRoomCamera_->EnableBlending();
}

void CameraSwitcher::LockCamera() {
  petCamera_->DisablePlayerControl();
  petRoomCamera_->DisableBlending();
}

void CameraSwitcher::UnLockCamera() {
  petCamera_->EnablePlayerControl();
  petRoomCamera_->EnableBlending();
}

void CameraSwitcher::FocusToPetHead() {
  petCamera_->DisableZoom();
  petCamera_->ZoomToPetHead();
  petCamera_->EnableHeading();
}

// Reverses the zoom and heading switches but asks for no zoom back out.
void CameraSwitcher::UnFocusPetHead() {
  petCamera_->EnableZoom();
  petCamera_->DisableHeading();
}

ENGINE_DI_FACTORY(CameraSwitcher)

}  // namespace GameUI
