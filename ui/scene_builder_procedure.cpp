/*
 * Prepares the main scene's builder and presenters, then passes the loop's frame time to those
 * that change over time. The objects arrive through the constructor, so the procedure creates none
 * of them. Setup and update cover different subsets: the statement setter, the store content
 * setter and the drawer handler take part in setup alone.
 */
#include "ui/scene_builder_procedure.h"

#include "engine/container/factory.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "shop/navigation_menu_presenter.h"
#include "slotgame/animation/love_award_presenter.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/award/magnification_board.h"
#include "slotgame/shell/statement_setter.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "ui/canvases/scene_builder.h"

namespace GameUI {

SceneBuilderProcedure::SceneBuilderProcedure(
    std::shared_ptr<GameLogic::RewardSystem::StatementPresenter> statementPresenter,
    std::shared_ptr<GameLogic::LittlePirrinGame::StatementSetter> statementSetter,
    std::shared_ptr<GameLogic::LittlePirrinGame::LoveAwardPresenter> loveAwardPresenter,
    std::shared_ptr<GameLogic::IAPSystem::StoreMenuContentPresenter> storeMenuContentPresenter,
    std::shared_ptr<GameLogic::LittlePirrinGame::GameMagnificationPresenter> gameMagnificationPresenter,
    std::shared_ptr<SceneBuilder> sceneBuilder,
    std::shared_ptr<GameLogic::LittlePirrinGame::DrawerSwitchHandler> drawerSwitchHandler,
    std::shared_ptr<GameLogic::IAPSystem::StoreContentSetter> storeContentSetter)
    : statementPresenter_(std::move(statementPresenter)),
      statementSetter_(std::move(statementSetter)),
      loveAwardPresenter_(std::move(loveAwardPresenter)),
      storeMenuContentPresenter_(std::move(storeMenuContentPresenter)),
      gameMagnificationPresenter_(std::move(gameMagnificationPresenter)),
      sceneBuilder_(std::move(sceneBuilder)),
      drawerSwitchHandler_(std::move(drawerSwitchHandler)),
      storeContentSetter_(std::move(storeContentSetter)) {}

// The scene builder goes first, ahead of the presenters and setters, and the drawer switch goes
// last, once all the SetUp calls here have returned.
void SceneBuilderProcedure::SetUpHook_() {
  sceneBuilder_->SetUp();
  statementPresenter_->SetUp();
  statementSetter_->SetUp();
  storeMenuContentPresenter_->SetUp();
  gameMagnificationPresenter_->SetUp();
  storeContentSetter_->SetUp();
  drawerSwitchHandler_->SwitchToNormalDrawer();
}

// The love-award presenter is only ticked here, never set up.
void SceneBuilderProcedure::UpdateHook_(float deltaTime) {
  // The builder, ticked first as in setup, and the four presenters receive the same deltaTime, so
  // they advance by one common step per update.
  sceneBuilder_->OnUpdate(deltaTime);
  statementPresenter_->OnUpdate(deltaTime);
  loveAwardPresenter_->OnUpdate(deltaTime);
  gameMagnificationPresenter_->OnUpdate(deltaTime);
  storeMenuContentPresenter_->OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(SceneBuilderProcedure)

}  // namespace GameUI
