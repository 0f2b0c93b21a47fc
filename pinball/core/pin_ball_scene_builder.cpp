/*
 * Arranges the room's already created objects into one hierarchy. PinBallSceneBuilder hangs the
 * table objects, the camera and the canvas under its own root, ties the canvas to the camera, and
 * finally passes the canvas transform to ScreenBuilder, which attaches the screen views. Nothing
 * is created here apart from the builder's template; the container supplies the objects. Since the
 * whole room sits below one root, showing or hiding it means switching that single object.
 */
#include "pinball/core/pin_ball_scene_builder.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "pinball/core/ball_shooter.h"
#include "pinball/core/balls.h"
#include "pinball/core/credit.h"
#include "pinball/core/pin_ball_game_camera.h"
#include "pinball/core/pin_ball_game_manual.h"
#include "pinball/core/player_control.h"
#include "pinball/core/score.h"
#include "pinball/core/table_forces.h"
#include "pinball/cups/cup_group.h"
#include "pinball/cups/cup_score_settle.h"
#include "pinball/cups/cup_score_views.h"
#include "pinball/cups/payout_info_view.h"
#include "pinball/luckygame/item_awards.h"
#include "pinball/luckygame/items.h"
#include "pinball/luckygame/lucky_game.h"
#include "pinball/luckygame/rainbow_shoot.h"
#include "pinball/luckygame/treasure_awards.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::PinBall {

namespace {

// Under the canvas keeping its local placement.
void Place(GameFramework::ScreenViewBase& view, Engine::Transform& parent) {
  // A view's template position is thus read as an offset from the canvas. The camera and the
  // canvas are attached the other way, keeping their world position.
  view.SetParentKeepLocalPosition(parent);
}

}  // namespace

ScreenBuilder::ScreenBuilder(std::shared_ptr<FrameView> frameView, std::shared_ptr<CreditView> creditView,
                             std::shared_ptr<ScoreView> scoreView,
                             std::shared_ptr<CupScoreViewPool> cupScoreViewPool,
                             std::shared_ptr<GetDoubleShootItemView> getDoubleShootItemView,
                             std::shared_ptr<GetMultipleShootItemView> getMultipleShootItemView,
                             std::shared_ptr<GetFunnelItemView> getFunnelItemView,
                             std::shared_ptr<GetBlueTreasureItemView> getBlueTreasureItemView,
                             std::shared_ptr<GetRedTreasureItemView> getRedTreasureItemView,
                             std::shared_ptr<GetBonusAwardView> getBonusAwardView,
                             std::shared_ptr<DoubleShootItemCountView> doubleShootItemCountView,
                             std::shared_ptr<MultipleShootItemCountView> multipleShootItemCountView,
                             std::shared_ptr<MagicFunnelItemCountView> magicFunnelItemCountView,
                             std::shared_ptr<PlayerControlView> playerControlView,
                             std::shared_ptr<RainbowShootWinScoreView> rainbowShootWinScoreView,
                             std::shared_ptr<CupScoreSettleView> cupScoreSettleView,
                             std::shared_ptr<CupScoreFlyToTicketsView> cupScoreFlyToTicketsView,
                             std::shared_ptr<PinBallGameManualView> manualView,
                             std::shared_ptr<PayoutInfoView> payoutInfoView)
    : frameView_(std::move(frameView)),
      creditView_(std::move(creditView)),
      scoreView_(std::move(scoreView)),
      cupScoreViewPool_(std::move(cupScoreViewPool)),
      getDoubleShootItemView_(std::move(getDoubleShootItemView)),
      getMultipleShootItemView_(std::move(getMultipleShootItemView)),
      getFunnelItemView_(std::move(getFunnelItemView)),
      getBlueTreasureItemView_(std::move(getBlueTreasureItemView)),
      getRedTreasureItemView_(std::move(getRedTreasureItemView)),
      getBonusAwardView_(std::move(getBonusAwardView)),
      doubleShootItemCountView_(std::move(doubleShootItemCountView)),
      multipleShootItemCountView_(std::move(multipleShootItemCountView)),
      magicFunnelItemCountView_(std::move(magicFunnelItemCountView)),
      playerControlView_(std::move(playerControlView)),
      rainbowShootWinScoreView_(std::move(rainbowShootWinScoreView)),
      cupScoreSettleView_(std::move(cupScoreSettleView)),
      cupScoreFlyToTicketsView_(std::move(cupScoreFlyToTicketsView)),
      manualView_(std::move(manualView)),
      payoutInfoView_(std::move(payoutInfoView)) {}

// The order of these calls is the drawing order, because later views draw on top: the frame lies
// at the back, and the manual and the payout info cover the rest. Put a new view at the depth
// where it should appear. The views are dereferenced unchecked, so all must have been injected.
void ScreenBuilder::SetViewParentTransform(Engine::Transform& parent) {
  Place(*frameView_, parent);
  Place(*creditView_, parent);
  Place(*scoreView_, parent);
  // The pool is placed as a view itself, which fixes the layer of the cup scores: above the credit
  // and score views, below the item views.
  Place(*cupScoreViewPool_, parent);
  Place(*getDoubleShootItemView_, parent);
  Place(*getMultipleShootItemView_, parent);
  Place(*getFunnelItemView_, parent);
  Place(*getBlueTreasureItemView_, parent);
  Place(*getRedTreasureItemView_, parent);
  Place(*getBonusAwardView_, parent);
  Place(*doubleShootItemCountView_, parent);
  Place(*multipleShootItemCountView_, parent);
  Place(*magicFunnelItemCountView_, parent);
  Place(*playerControlView_, parent);
  Place(*rainbowShootWinScoreView_, parent);
  Place(*cupScoreSettleView_, parent);
  Place(*cupScoreFlyToTicketsView_, parent);
  Place(*manualView_, parent);
  // The manual and the payout info are set up as soon as they are placed. The other views are only
  // placed here; the frame and the player controls, for instance, are set up by
  // PlayerControlPresenter.
  manualView_->SetUp();
  Place(*payoutInfoView_, parent);
  payoutInfoView_->SetUp();
}

// Switches the root object alone; the table, camera and canvas follow as its descendants.
void PinBallSceneBuilder::Show() { GetGameObject().SetActive(true); }

void PinBallSceneBuilder::Hide() { GetGameObject().SetActive(false); }

// Runs once the container has filled the members. The steps depend on each other: the camera is
// set up before the canvas takes it, and the canvas is ready before the views go under it.
void PinBallSceneBuilder::SetObjectTransform_() {
  Engine::Transform& root = GetGameObject().GetTransform();
  sceneBounding_->GetTransform().SetParent(&root, true);
  // Hung under the boundary instead of the root, so the retrieve area moves along when the
  // boundary is moved.
  retrieveArea_->GetTransform().SetParent(&sceneBounding_->GetTransform(), true);
  // Must come before GetCamera is used for the canvas below.
  pinBallGameCamera_->SetUp();
  pinBallGameCamera_->SetParentStayWorldPosition(root);
  gameCanvas_->SetParentStayWorldPosition(root);
  gameCanvas_->SetUp();
  // Repeats the mode given in the canvas template, after the canvas's own SetUp. This mode renders
  // through a camera, which is why the room's camera is assigned next.
  gameCanvas_->SetCanvasRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
  gameCanvas_->SetGameCamera(pinBallGameCamera_->GetCamera());
  // Below the mini-games' shell canvas, whose dialogs and store cover the table.
  gameCanvas_->SetOrderInLayer(-1);
  ballShooter_->GetTransform().SetParent(&root, true);
  ballPool_->GetTransform().SetParent(&root, true);
  cupGroupView_->GetTransform().SetParent(&root, true);
  luckyGameView_->GetTransform().SetParent(&root, true);
  pinBallBackground_->GetTransform().SetParent(&root, true);
  // Comes last, when the canvas already has its parent, camera and layer.
  screenBuilder_->SetViewParentTransform(gameCanvas_->GetTransform());
}

// The template adds just the component. Its members are filled by injection afterwards, and SetUp
// has to be called separately to build the hierarchy.
Engine::ObjectTemplate PinBallSceneBuilderTemplate() {
  return Engine::ObjectTemplate(
      "PinBallSceneBuilder", [](Engine::GameObject& object) { object.AddComponent<PinBallSceneBuilder>(); });
}

// Placed in the source file, where the view types are complete; the header only forward-declares
// them.
ENGINE_DI_FACTORY(ScreenBuilder)

}  // namespace GameLogic::PinBall
