/*
 * Declares a loop that receives its five collaborators from the container and reaches them through
 * the two protected hooks it overrides.
 */
#pragma once
// Drives the shared tips and dialogs and the back key: their set-up once, their delayed actions every frame
// in scaled game time, wherever the player is.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/loop_base.h"

namespace GameLogic::PinBall {
// Forward declarations suffice here and below because the header holds these types only through
// shared_ptr; the .cpp needs the full types to call them.
class ContinueGameDialogPresenter;
}

namespace GameUI {

class EscapeKeyManager;
class LeaveGameDialogPresenter;
class UnlockTipPresenter;
class ConfirmTipPresenter;

class ToolTipProcedure : public GameFramework::LoopBase {
 public:
  using Inject = Engine::DI::Deps<EscapeKeyManager, LeaveGameDialogPresenter,
                                  GameLogic::PinBall::ContinueGameDialogPresenter, UnlockTipPresenter,
                                  ConfirmTipPresenter>;
  // Takes the types named in Inject, in the same order; change both lists together.
  ToolTipProcedure(
      std::shared_ptr<EscapeKeyManager> escapeKeyManager,
      std::shared_ptr<LeaveGameDialogPresenter> leaveGameDialogPresenter,
      std::shared_ptr<GameLogic::PinBall::ContinueGameDialogPresenter> continueGameDialogPresenter,
      std::shared_ptr<UnlockTipPresenter> unlockTipPresenter,
      std::shared_ptr<ConfirmTipPresenter> confirmTipPresenter);

 protected:
  void SetUpHook_() override;
  void UpdateHook_(float deltaTime) override;

 private:
  // Shared ownership: the procedure keeps its collaborators alive for as long as it exists, while
  // other holders may use the same objects.
  std::shared_ptr<EscapeKeyManager> escapeKeyManager_;
  std::shared_ptr<LeaveGameDialogPresenter> leaveGameDialogPresenter_;
  std::shared_ptr<GameLogic::PinBall::ContinueGameDialogPresenter> continueGameDialogPresenter_;
  std::shared_ptr<UnlockTipPresenter> unlockTipPresenter_;
  std::shared_ptr<ConfirmTipPresenter> confirmTipPresenter_;
};
ENGINE_DI_FACTORY_DECL(ToolTipProcedure)

}  // namespace GameUI
