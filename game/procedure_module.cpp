#include "game/procedure_module.h"

#include "framework/application/action_key_map.h"
#include "game/procedures/game_logic_framework_procedure.h"
#include "game/procedures/main_game_loop.h"
#include "game/procedures/network_procedure.h"
#include "network/analytics/switch_analytic_sender_facade.h"
#include "petroom/pet_room_system_procedure.h"
#include "slotgame/little_pirrin_game_procedure.h"
#include "ui/scene_builder_procedure.h"
#include "ui/tool_tip_procedure.h"

namespace GameFramework {

void ProcedureModule::Load() {
  kernel_->Bind<ActionKeyMap>().ToSelf().InSingletonScope();
  kernel_->Bind<MainGameLoop>().ToSelf().InSingletonScope();
  kernel_->Bind<NetworkProcedure>().ToSelf().InSingletonScope();
  kernel_->Bind<GameUI::SceneBuilderProcedure>().ToSelf().InSingletonScope();
  kernel_->Bind<GameLogic::LittlePirrinGame::LittlePirrinGameProcedure>().ToSelf().InSingletonScope();
  kernel_->Bind<GameLogic::PetRoomSystem::PetRoomSystemProcedure>().ToSelf().InSingletonScope();
  kernel_->Bind<GameUI::ToolTipProcedure>().ToSelf().InSingletonScope();
  // The main loop's framework procedure (a scene's container makes only what is bound); the features'
  // modules bind the other procedures it takes.
  kernel_->Bind<GameLogicFrameworkProcedure>().ToSelf();
}

}  // namespace GameFramework
