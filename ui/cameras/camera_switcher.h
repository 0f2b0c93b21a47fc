/*
 * Declares one front for four cameras, so that a feature asks for a mode instead of handling each
 * camera. The object keeps shared pointers and no mode, so callers have to pair the calls
 * themselves: install on and off, intro shown and hidden, lock and unlock, focus and unfocus.
 */
#pragma once
// Turns the pet room's camera modes on and off for the room's features (free move, facility placement,
// the intro, conversations, performances).
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class IntroVirtualCamera;
}

namespace GameUI {

// Forward declarations are enough because a shared_ptr member can hold an incomplete type.
class FreeMoveCameraFacade;
class PetCamera;
class PetRoomCamera;

class CameraSwitcher {
 public:
  virtual ~CameraSwitcher() = default;
  using Inject = Engine::DI::Deps<PetCamera, PetRoomCamera, FreeMoveCameraFacade,
                                  GameLogic::PetRoomSystem::IntroVirtualCamera>;
  // The parameters follow the order of the Inject list; change both together.
  CameraSwitcher(std::shared_ptr<PetCamera> petCamera, std::shared_ptr<PetRoomCamera> petRoomCamera,
                 std::shared_ptr<FreeMoveCameraFacade> freeMoveCameraFacade,
                 std::shared_ptr<GameLogic::PetRoomSystem::IntroVirtualCamera> introVirtualCamera);
  void CloseAllCamera();
  void ActiveFreeMoveCamera();
  void EnableInstallMode();
  void DisableInstallMode();
  void ActiveIntroCamera();
  void HideIntroCamera();
  void LockCamera();
  void UnLockCamera();
  // Only the two focus calls can be overridden by a subclass.
  virtual void FocusToPetHead();
  virtual void UnFocusPetHead();

 private:
  std::shared_ptr<PetCamera> petCamera_;
  std::shared_ptr<PetRoomCamera> petRoomCamera_;
  std::shared_ptr<FreeMoveCameraFacade> freeMoveCameraFacade_;
  std::shared_ptr<GameLogic::PetRoomSystem::IntroVirtualCamera> introVirtualCamera_;
};
ENGINE_DI_FACTORY_DECL(CameraSwitcher)

}  // namespace GameUI
