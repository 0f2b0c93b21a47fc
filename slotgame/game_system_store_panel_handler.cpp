#include "slotgame/game_system_store_panel_handler.h"

#include "engine/container/factory.h"

namespace GameLogic::GameSystem {
ENGINE_DI_FACTORY(GameSystemStorePanelHandler)
}
