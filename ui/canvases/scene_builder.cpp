/*
 * Gives each canvas of the main scene its camera or render mode, distance, order and name, then
 * attaches its views in the order they are to be drawn. SceneBuilder::SetUp drives the whole
 * build: the UI camera first, then the feed room, login, overlay, pet-room and apparel-room
 * builders, and the game system last. FeedRoomBuilder nests three canvas builders that ask for the
 * same tagged camera, and only the first of them sets that camera up, so their order matters.
 * After the build, the one piece of per-frame work here is the credit presenter's update.
 */
#include "ui/canvases/scene_builder.h"

#include "apparel/views/apparel_room_canvas_builders.h"
#include "bubbles/views/pet_bubble_views.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "framework/application/exit_game.h"
#include "network/login/check_login_data_page.h"
#include "network/login/download_confirm.h"
#include "network/login/local_login_confirm.h"
#include "petroom/builders/pet_room_builders.h"
#include "petroom/levels/pet_level_up_panel_view.h"
#include "petslots/views/game_check_out_view.h"
#include "rewards/views/special_award_card_view.h"
#include "rewards/views/treasure_box_panel_view.h"
#include "shop/navigation_menu_presenter.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "shop/views/draw_result_views.h"
#include "shop/views/navigation_menu_view.h"
#include "shop/views/purchase_tip_views.h"
#include "slotgame/animation/bonus_lamp_effect.h"
#include "slotgame/animation/once_more_award.h"
#include "slotgame/award/feed_room_background.h"
#include "slotgame/award/magnification_view.h"
#include "slotgame/award/train_award_show.h"
#include "slotgame/betting/bet_controls.h"
#include "slotgame/betting/bet_views.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/credit/credit_views.h"
#include "slotgame/currency/game_currency_view.h"
#include "slotgame/game/feed_room_effect_views.h"
#include "slotgame/game/little_pirrin_game_object.h"
#include "slotgame/game_system_builder.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/shell/leave_little_pirrin_game_button.h"
#include "slotgame/shell/little_pirrin_manual.h"
#include "slotgame/shell/love_award_view.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "tutorial/views/teaching_views.h"
#include "ui/allocation/allocation_tip_view.h"
#include "ui/canvases/game_canvas.h"
#include "ui/debug/ui_debug_view.h"
#include "ui/hotkeys/hot_key_views.h"
#include "ui/items/intimacy_plus_view.h"
#include "ui/items/item_views.h"
#include "ui/network/network_panel_view_interface.h"
#include "ui/network/pet_room_block.h"
#include "ui/tips/item_explanation_tip_view.h"
#include "ui/tips/purchase_specify_tip_view.h"
#include "ui/tips/screen_frames.h"
#include "ui/tips/specify_tip_view.h"
#include "ui/widgets/loading_bar.h"

namespace GameUI {
namespace {

// Layers the feed-room camera renders. The main and upper feed-room builders both apply this list,
// so an object on a layer left out of it is not drawn by that camera.
const std::vector<std::string> kFeedRoomLayers = {"Default", "UI", "PostProcessing", "Pet"};

}  // namespace

// Readies the camera before the canvas is pointed at it. The background and upper builders use the
// camera without calling its SetUp, so this build has to come before theirs.
void FeedRoomCanvasBuilder::Build() {
  gameCamera_->SetUp();
  gameCanvas_->SetUp();
  gameCanvas_->SetGameCamera(*gameCamera_);
  gameCanvas_->SetCanvasDistance(30.0f);
  gameCanvas_->SetOrderInLayer(0);
  gameCanvas_->SetCanvasName("FeedRoomCanvas");
  // Hanging the canvas under the feed-room root lets the hide at the end of FeedRoomBuilder::Build
  // take its views along.
  littlePirrinGameObjectPresenter_->AddChild(gameCanvas_->GetTransform());
  gameCamera_->CloseAudioListener();
  gameCamera_->SetCullingMask(kFeedRoomLayers);
  // From here the call order is the draw order: this view goes in first and lies at the back,
  // extraIntimacyPlusView_ goes in last and lies in front. Moving a line changes what covers what.
  AddViewAndSetUp(*gameCanvas_, itemEffectBgView_);
  AddViewAndSetUp(*gameCanvas_, littlePirrinGameBackGround_);
  AddViewAndSetUp(*gameCanvas_, littlePirrinManualButtonView_);
  AddViewAndSetUp(*gameCanvas_, leaveLittlePirrinGameButtonView_);
  AddViewAndSetUp(*gameCanvas_, betButtonsView_);
  AddViewAndSetUp(*gameCanvas_, autoPlayView_);
  AddViewAndSetUp(*gameCanvas_, gamblingStartView_);
  AddViewAndSetUp(*gameCanvas_, blockadeStartView_);
  AddViewAndSetUp(*gameCanvas_, increaseAllView_);
  AddViewAndSetUp(*gameCanvas_, resetAllView_);
  AddViewAndSetUp(*gameCanvas_, itemRootView_);
  AddViewAndSetUp(*gameCanvas_, betRatioView_);
  AddViewAndSetUp(*gameCanvas_, gameMagnificationView_);
  AddViewAndSetUp(*gameCanvas_, betNumbersView_);
  AddViewAndSetUp(*gameCanvas_, currentBetView_);
  AddViewAndSetUp(*gameCanvas_, littlePirrinGameCreditView_);
  AddViewAndSetUp(*gameCanvas_, littlePirrinGameBuyCreditButtonView_);
  AddViewAndSetUp(*gameCanvas_, intimacyUIView_);
  AddViewAndSetUp(*gameCanvas_, darkLampsView_);
  // Added after the dark lamps so that a lit lamp covers its dark counterpart.
  AddViewAndSetUp(*gameCanvas_, brightLampsView_);
  // Runs after the view's set-up, so the room starts with no lamp lit.
  brightLampsView_->TurnOffAll();
  // The effect and award views follow the buttons and lamps, so they play over them.
  AddViewAndSetUp(*gameCanvas_, intimacyCandyEffectView_);
  AddViewAndSetUp(*gameCanvas_, luckyCoinEffectView_);
  AddViewAndSetUp(*gameCanvas_, hotCheeseEffectView_);
  AddViewAndSetUp(*gameCanvas_, shinningFireworkEffectView_);
  AddViewAndSetUp(*gameCanvas_, bonusAwardEffectView_);
  AddViewAndSetUp(*gameCanvas_, onceMoreAwardView_);
  AddViewAndSetUp(*gameCanvas_, trainAwardView_);
  AddViewAndSetUp(*gameCanvas_, loveAwardView_);
  AddViewAndSetUp(*gameCanvas_, intimacyViewRootObject_);
  AddViewAndSetUp(*gameCanvas_, extraIntimacyPlusView_);
}

// Distance 100 against the main canvas's 30, and order -1 against 0, both put this canvas behind
// it. The camera is expected to be set up already.
void FeedRoomBgCanvasBuilder::BuildCanvas() {
  gameCanvas_->SetUp();
  gameCanvas_->SetGameCamera(*gameCamera_);
  gameCanvas_->SetCanvasDistance(100.0f);
  gameCanvas_->SetOrderInLayer(-1);
  gameCanvas_->SetCanvasName("FeedRoomBgCanvas");
}

// Needs BuildCanvas to have run, since the view is attached to the canvas prepared there.
void FeedRoomBgCanvasBuilder::BuildViews() { AddViewAndSetUp(*gameCanvas_, fruteroUIView_); }

// Shares distance 30 with the main feed-room canvas, so order 3 against 0 is what puts these
// panels on top. No AddChild call is made for this canvas, unlike the other two.
void FeedRoomUpperCanvasBuilder::Build() {
  gameCanvas_->SetUp();
  gameCanvas_->SetGameCamera(*gameCamera_);
  gameCanvas_->SetCanvasDistance(30.0f);
  gameCanvas_->SetOrderInLayer(3);
  gameCanvas_->SetCanvasName("FeedRoomUpperCanvas");
  // This and the mask repeat what FeedRoomCanvasBuilder asked of the camera with the same tag.
  // Both use kFeedRoomLayers, so the second call leaves the mask as it was.
  gameCamera_->CloseAudioListener();
  gameCamera_->SetCullingMask(kFeedRoomLayers);
  AddViewAndSetUp(*gameCanvas_, creditNotEnoughView_);
  AddViewAndSetUp(*gameCanvas_, pleaseBetTipView_);
  AddViewAndSetUp(*gameCanvas_, littlePirrinManualDetailView_);
  AddViewAndSetUp(*gameCanvas_, itemUsedTipView_);
  AddViewAndSetUp(*gameCanvas_, petLevelUpPanelView_);
  AddViewAndSetUp(*gameCanvas_, levelUpCardView_);
  AddViewAndSetUp(*gameCanvas_, treasureBoxPanelView_);
  AddViewAndSetUp(*gameCanvas_, gameCheckOutView_);
  // Attached last so that it covers the other eight views of this canvas.
  AddViewAndSetUp(*gameCanvas_, feedRoomFrontBlockView_);
}

// The canvas, camera and heart effect are not parameters: they arrive through InjectProperties
// after construction and are still null while this runs.
FeedRoomBuilder::FeedRoomBuilder(
    std::shared_ptr<FeedRoomCanvasBuilder> feedRoomCanvasBuilder,
    std::shared_ptr<FeedRoomBgCanvasBuilder> feedRoomBgCanvasBuilder,
    std::shared_ptr<FeedRoomUpperCanvasBuilder> feedRoomUpperCanvasBuilder,
    std::shared_ptr<GameLogic::LittlePirrinGame::LittlePirrinGameObjectPresenter> objectPresenter)
    : feedRoomCanvasBuilder_(std::move(feedRoomCanvasBuilder)),
      feedRoomBgCanvasBuilder_(std::move(feedRoomBgCanvasBuilder)),
      feedRoomUpperCanvasBuilder_(std::move(feedRoomUpperCanvasBuilder)),
      littlePirrinGameObjectPresenter_(std::move(objectPresenter)) {}

// Fills the feed-room root first, then runs the canvas builders, then hides the root.
void FeedRoomBuilder::Build() {
  littlePirrinGameObjectPresenter_->AddChild(gameCamera_->GetTransform());
  catHeartEffectView_->SetUp();
  littlePirrinGameObjectPresenter_->AddChild(*catHeartEffectView_);
  feedRoomBgCanvas_->SetUp();
  // The background canvas is parented here because FeedRoomBgCanvasBuilder makes no AddChild call
  // of its own.
  littlePirrinGameObjectPresenter_->AddChild(*feedRoomBgCanvas_);
  // Must stay first of the three, as it is the one that sets up the camera the others use.
  feedRoomCanvasBuilder_->Build();
  feedRoomBgCanvasBuilder_->Build();
  feedRoomUpperCanvasBuilder_->Build();
  // Comes last, once the camera, effect and canvases are in place.
  littlePirrinGameObjectPresenter_->HideLittlePirrinGameObject();
}

// Relies on the UI camera being set up, which SceneBuilder::SetUp does before calling this.
void MainSceneLoginCanvasBuilder::BuildCanvas() {
  loginCanvas_->SetUp();
  loginCanvas_->SetGameCamera(*uiCamera_);
  loginCanvas_->SetCanvasDistance(10.0f);
  loginCanvas_->SetOrderInLayer(2);
  loginCanvas_->SetCanvasName("LoginCanvas");
}

void MainSceneLoginCanvasBuilder::BuildViews() {
  AddViewAndSetUp(*loginCanvas_, localLoginConfirmView_);
  AddViewAndSetUp(*loginCanvas_, loadingBarView_);
  AddViewAndSetUp(*loginCanvas_, checkLoginDataPageView_);
  AddViewAndSetUp(*loginCanvas_, downloadConfirmView_);
}

// No camera is assigned, because a screen-space overlay is drawn straight onto the screen.
void UpperCanvasBuilder::Build() {
  upperCanvas_->SetUp();
  upperCanvas_->SetCanvasRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  upperCanvas_->SetCanvasDistance(3.0f);
  upperCanvas_->SetOrderInLayer(3);
  upperCanvas_->SetCanvasName("GameLogicControllerCanvas");
  // The store menu and its content go in first, so the currency displays, dialogs, tips and
  // tutorial views below can appear over them.
  AddViewAndSetUp(*upperCanvas_, storeMenuView_);
  AddViewAndSetUp(*upperCanvas_, compositeStoreContentView_);
  AddViewAndSetUp(*upperCanvas_, itemExplanationTipView_);
  AddViewAndSetUp(*upperCanvas_, itemQueryTipView_);
  AddViewAndSetUp(*upperCanvas_, coinView_);
  AddViewAndSetUp(*upperCanvas_, diamondView_);
  AddViewAndSetUp(*upperCanvas_, yarnView_);
  AddViewAndSetUp(*upperCanvas_, silverVineView_);
  AddViewAndSetUp(*upperCanvas_, exitGameView_);
  AddViewAndSetUp(*upperCanvas_, blackBoundaryView_);
  AddViewAndSetUp(*upperCanvas_, screenShotView_);
  AddViewAndSetUp(*upperCanvas_, takePhotoCameraManualDialogView_);
  AddViewAndSetUp(*upperCanvas_, confirmPurchaseDialogView_);
  AddViewAndSetUp(*upperCanvas_, unlockTipView_);
  AddViewAndSetUp(*upperCanvas_, drawApparelResultView_);
  AddViewAndSetUp(*upperCanvas_, drawUnboxView_);
  AddViewAndSetUp(*upperCanvas_, specialAwardCardView_);
  AddViewAndSetUp(*upperCanvas_, purchaseItemTipView_);
  AddViewAndSetUp(*upperCanvas_, allocationTipView_);
  AddViewAndSetUp(*upperCanvas_, specifyTipView_);
  AddViewAndSetUp(*upperCanvas_, purchaseSpecifyTipView_);
  AddViewAndSetUp(*upperCanvas_, purchaseCheckTipView_);
  AddViewAndSetUp(*upperCanvas_, confirmTipView_);
  AddViewAndSetUp(*upperCanvas_, simpleTipView_);
  // Tutorial views come after the tips, so a guide stays visible when a tip is open.
  AddViewAndSetUp(*upperCanvas_, tutorialConversationBubble_);
  AddViewAndSetUp(*upperCanvas_, teachingBlockView_);
  AddViewAndSetUp(*upperCanvas_, spotLightHintView_);
  AddViewAndSetUp(*upperCanvas_, introducedUIView_);
  AddViewAndSetUp(*upperCanvas_, touchUIView_);
  AddViewAndSetUp(*upperCanvas_, catGuideView_);
  AddViewAndSetUp(*upperCanvas_, catConversationView_);
  // The room block and network panel follow the tutorial, so they cover everything attached before
  // them.
  AddViewAndSetUp(*upperCanvas_, petRoomBlock_);
  AddViewAndSetUp(*upperCanvas_, networkPanelView_);
  AddViewAndSetUp(*upperCanvas_, hotKeyButtonView_);
  AddViewAndSetUp(*upperCanvas_, hotKeyUIView_);
  // The debug views are last and therefore in front of the whole overlay.
  AddViewAndSetUp(*upperCanvas_, adsUIDebugView_);
  AddViewAndSetUp(*upperCanvas_, gameLogicUIDebugView_);
}

// Nothing records that this has run: a second call would repeat each builder's work on the same
// objects, so call it once.
void SceneBuilder::SetUp() {
  uiCamera_->SetUp();
  uiCamera_->GetGameObject().SetName("UICamera");
  feedRoomBuilder_->Build();
  mainSceneLoginCanvasBuilder_->BuildCanvas();
  mainSceneLoginCanvasBuilder_->BuildViews();
  upperCanvasBuilder_->Build();
  // The pet-room canvas is built ahead of the pet room itself; keep this pair in order.
  petRoomCanvasBuilder_->BuildPetRoomCanvas();
  petRoomBuilder_->Build();
  apparelRoomCanvasBuilder_->Build();
  apparelRoomBackgroundCanvasBuilder_->Build();
  petRoomEffectCanvasBuilder_->Build();
  // Runs after all the canvases and views above have been built.
  gameSystemBuilder_->Build();
}

// The scene's only per-frame step here; the builders themselves do nothing after SetUp.
void SceneBuilder::OnUpdate(float deltaTime) { littlePirrinGameCreditPresenter_->OnUpdate(deltaTime); }

// Each line pairs with an ENGINE_DI_FACTORY_DECL in the header. They belong here because the view
// classes are complete only through the includes above.
ENGINE_DI_FACTORY(FeedRoomCanvasBuilder)
ENGINE_DI_FACTORY(FeedRoomBgCanvasBuilder)
ENGINE_DI_FACTORY(FeedRoomUpperCanvasBuilder)
ENGINE_DI_FACTORY(FeedRoomBuilder)
ENGINE_DI_FACTORY(MainSceneLoginCanvasBuilder)
ENGINE_DI_FACTORY(UpperCanvasBuilder)
ENGINE_DI_FACTORY(SceneBuilder)

}  // namespace GameUI
