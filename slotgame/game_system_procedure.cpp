/*
 * Hands the loop's set-up to the store panel handler and each update's time step to the screen
 * animator, keeping no state between calls.
 */
#include "slotgame/game_system_procedure.h"

#include "engine/container/factory.h"
#include "slotgame/game_system_store_panel_handler.h"
#include "slotgame/shell/screen_animator.h"

namespace GameLogic::GameSystem {

void GameSystemProcedure::SetUpHook_() { gameSystemStorePanelHandler_->SetUp(); }

void GameSystemProcedure::UpdateHook_(float deltaTime) { screenAnimator_->OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(GameSystemProcedure)

}  // namespace GameLogic::GameSystem
