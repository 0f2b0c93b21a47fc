/*
 * Passes the loop's set-up and frame hooks on to the injected back-key manager and presenters. It
 * keeps no state of its own beyond the shared pointers, so what a tip or dialog does is decided in
 * its presenter.
 */
#include "ui/tool_tip_procedure.h"

#include "engine/container/factory.h"
#include "pinball/continue_game_dialog.h"
#include "ui/backkey/escape_key_manager.h"
#include "ui/tips/tip_presenters.h"

namespace GameUI {

// The hooks dereference these pointers without testing them, so all five arguments must be
// non-null.
ToolTipProcedure::ToolTipProcedure(
    std::shared_ptr<EscapeKeyManager> escapeKeyManager,
    std::shared_ptr<LeaveGameDialogPresenter> leaveGameDialogPresenter,
    std::shared_ptr<GameLogic::PinBall::ContinueGameDialogPresenter> continueGameDialogPresenter,
    std::shared_ptr<UnlockTipPresenter> unlockTipPresenter,
    std::shared_ptr<ConfirmTipPresenter> confirmTipPresenter)
    : escapeKeyManager_(std::move(escapeKeyManager)),
      leaveGameDialogPresenter_(std::move(leaveGameDialogPresenter)),
      continueGameDialogPresenter_(std::move(continueGameDialogPresenter)),
      unlockTipPresenter_(std::move(unlockTipPresenter)),
      confirmTipPresenter_(std::move(confirmTipPresenter)) {}

void ToolTipProcedure::SetUpHook_() {
  escapeKeyManager_->SetUp();
  unlockTipPresenter_->SetUp();
  leaveGameDialogPresenter_->SetUp();
  continueGameDialogPresenter_->SetUp();
}

// Everyone called here gets the same deltaTime, and the escape key manager runs before the
// presenters in each frame.
void ToolTipProcedure::UpdateHook_(float deltaTime) {
  escapeKeyManager_->OnUpdate(deltaTime);
  unlockTipPresenter_->OnUpdate(deltaTime);
  confirmTipPresenter_->OnUpdate(deltaTime);
  continueGameDialogPresenter_->OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(ToolTipProcedure)

}  // namespace GameUI
