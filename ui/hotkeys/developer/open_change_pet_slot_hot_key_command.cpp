/*
 * Shows the panel and ends the command in the same call, without waiting for the panel to close.
 */
#include "ui/hotkeys/developer/open_change_pet_slot_hot_key_command.h"

#include "engine/container/factory.h"
#include "petslots/change_pet_slot_facade.h"

namespace GameUI {

void OpenChangePetSlotHotKeyCommand::OnExecuteEventTriggeredEvent() {
  changePetSlotFacade_->ShowPanel();
  OnExecuteEnd();
}

ENGINE_DI_FACTORY(OpenChangePetSlotHotKeyCommand)

}  // namespace GameUI
