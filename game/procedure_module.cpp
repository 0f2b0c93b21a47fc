#include "game/procedure_module.h"

#include "framework/application/action_key_map.h"
#include "game/procedures/main_game_loop.h"
#include "game/procedures/network_procedure.h"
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
}

}  // namespace GameFramework
