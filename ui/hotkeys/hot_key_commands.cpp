/*
 * Starts a developer command unless its previous run is still in progress.
 */
#include "ui/hotkeys/hot_key_commands.h"

#include "engine/container/factory.h"

namespace GameUI {

void BaseHotKeyCommand::Execute() {
  if (protocolProgressing_) return;
  // Set before the hook, because a command may finish and clear it inside that call.
  protocolProgressing_ = true;
  OnExecuteEventTriggeredEvent();
}

ENGINE_DI_FACTORY(NoHotKeyCommands)

}  // namespace GameUI
