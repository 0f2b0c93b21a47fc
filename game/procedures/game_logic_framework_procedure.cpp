/*
 * Passes the main loop's one SetUp call on to the pause, quit and focus holders, in that order.
 */
#include "game/procedures/game_logic_framework_procedure.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "game/application/application_quit.h"
#include "network/account/application_pause_focus.h"

namespace GameFramework {

GameLogicFrameworkProcedure::~GameLogicFrameworkProcedure() = default;

void GameLogicFrameworkProcedure::SetUpHook_() {
  applicationPauseHolder_->SetUp();
  applicationQuitHolder_->SetUp();
  applicationFocusHolder_->SetUp();
}

ENGINE_DI_FACTORY(GameLogicFrameworkProcedure)

}  // namespace GameFramework
