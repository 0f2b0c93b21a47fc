/*
 * Drives the main scene by passing its own SetUp and OnUpdate calls on to the objects it holds.
 * Twelve are set up and eight of those are updated, so a new procedure that needs ticking has to
 * be added to both hooks.
 */
#include "game/procedures/main_game_loop.h"

#include "ads/ads_system_procedure.h"
#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "game/procedures/game_logic_framework_procedure.h"
#include "game/procedures/network_procedure.h"
#include "game/serverdata/switch_read_data_facade.h"
#include "network/analytics/switch_analytic_sender_facade.h"
#include "petroom/pet_room_system_procedure.h"
#include "pinball/pin_ball_game_loop.h"
#include "shop/iap_system_procedure.h"
#include "slotgame/game_system_procedure.h"
#include "slotgame/little_pirrin_game_procedure.h"
#include "ui/scene_builder_procedure.h"
#include "ui/tool_tip_procedure.h"

namespace GameFramework {

MainGameLoop::~MainGameLoop() = default;

void MainGameLoop::SetUpHook_() {
  // The two switch facades are set up ahead of the feature procedures and get no update calls
  // afterwards.
  switchReadDataFacade_->SetUp();
  switchAnalyticSenderFacade_->SetUp();
  sceneBuilderProcedure_->SetUp();
  littlePirrinGameProcedure_->SetUp();
  pinBallGameLoop_->SetUp();
  networkProcedure_->SetUp();
  petRoomSystemProcedure_->SetUp();
  toolTipProcedure_->SetUp();
  gameLogicFrameworkProcedure_->SetUp();
  iapSystemProcedure_->SetUp();
  adsSystemProcedure_->SetUp();
  gameSystemProcedure_->SetUp();
}

// Not the set-up order: the pet room goes before ads and network; framework and purchases never update.
void MainGameLoop::UpdateHook_(float deltaTime) {
  sceneBuilderProcedure_->OnUpdate(deltaTime);
  littlePirrinGameProcedure_->OnUpdate(deltaTime);
  pinBallGameLoop_->OnUpdate(deltaTime);
  // Fourth here but seventh in set-up; likewise the ads procedure is eleventh in set-up and fifth
  // here.
  petRoomSystemProcedure_->OnUpdate(deltaTime);
  adsSystemProcedure_->OnUpdate(deltaTime);
  networkProcedure_->OnUpdate(deltaTime);
  toolTipProcedure_->OnUpdate(deltaTime);
  gameSystemProcedure_->OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(MainGameLoop)

}  // namespace GameFramework
