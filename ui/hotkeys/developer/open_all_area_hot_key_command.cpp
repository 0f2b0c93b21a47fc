/*
 * Chains area unlocks through their answers: each one re-enters UnlockNext_ until the counter
 * reaches the limit.
 */
#include "ui/hotkeys/developer/open_all_area_hot_key_command.h"

#include "engine/container/factory.h"
#include "facilities/facility_room_setters.h"
#include "petroom/function/function_button_presenter.h"

namespace GameUI {

void OpenAllAreaHotKeyCommand::OnExecuteEventTriggeredEvent() {
  functionButtonPresenter_->SetFunctionButtonActive(GameLogic::PetRoomSystem::FunctionButtonType::Facility,
                                                    true);
  // Registered before the first request, so that its answer cannot be missed.
  unlocked_ = areaUnLocker_->RegisterOnUnlockProtocolReceivedEvent([this] { UnlockNext_(); });
  UnlockNext_();
}

void OpenAllAreaHotKeyCommand::UnlockNext_() {
  // With a limit of 10, the tenth answer finds 10 >= 10 and ends the command.
  if (currentUnlockAmount_ >= unlockAreaAmount_) {
    unlocked_ = {};
    OnExecuteEnd();
    return;
  }
  ++currentUnlockAmount_;
  areaUnLocker_->UnLock();
}

ENGINE_DI_FACTORY(OpenAllAreaHotKeyCommand)

}  // namespace GameUI
