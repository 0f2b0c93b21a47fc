#include "game/procedure_module.h"

#include "ads/ads_system_procedure.h"
#include "framework/application/action_key_map.h"
#include "game/procedures/game_logic_framework_procedure.h"
#include "game/procedures/main_game_loop.h"
#include "game/procedures/network_procedure.h"
#include "network/analytics/switch_analytic_sender_facade.h"
#include "petroom/pet_room_system_procedure.h"
#include "pinball/pin_ball_game_loop.h"
#include "shop/iap_system_procedure.h"
#include "slotgame/little_pirrin_game_procedure.h"
#include "ui/network/network_connection_setter.h"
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
  // What the procedures take from features that have no module here yet (a scene's container makes
  // only what is bound); each line goes when its feature's module binds the class.
  kernel_->Bind<GameUI::NetworkConnectionSetter>().ToSelf();
  kernel_->Bind<GameLogicFrameworkProcedure>().ToSelf();
  kernel_->Bind<GameLogic::IAPSystem::IAPSystemProcedure>().ToSelf();
  kernel_->Bind<GameLogic::AdsSystem::AdsSystemProcedure>().ToSelf();
  kernel_->Bind<GameLogic::PinBall::PinBallGameLoop>().ToSelf();
}

}  // namespace GameFramework
