// The main scene as the app builds it: every canvas's name, camera, distance, order and render mode, and
// each canvas's views in their placing (draw) order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/camera/camera.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/physics/layer_mask.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "facilities/facility/facility_mode.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/timer/timers.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "shop/views/item_effect_views.h"
#include "slotgame/award/magnification_board.h"
#include "slotgame/award/magnification_view.h"
#include "slotgame/credit/credit_views.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/shell/love_award_view.h"
#include "slotgame/views/feed_room_panel_views.h"
#include "support/main_scene_runner.h"
#include "support/scene_call_log.h"
#include "ui/scene_builder_procedure.h"

namespace fs = std::filesystem;
using Engine::UI::RenderMode;
using Strings = std::vector<std::string>;

namespace {

// Starts the app's own runner up to the main scene for each test and reads the resulting object
// tree. An ASSERT that fails in SetUp keeps the test body from running, so the bodies use the
// runner without checking it.
struct MainSceneBuildTest : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status)); }
  void TearDown() override { TestSupport::StopMainScene(runner, folder); }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  Engine::GameObject& Object(const std::string& name) {
    // Inactive objects are found too, which the tests of hidden rooms and panels rely on. A
    // missing name throws with that name in the message, so callers can chain on the reference
    // without a null check.
    Engine::GameObject* object = Rt().FindAny(name);
    if (object == nullptr) throw std::runtime_error("no object " + name);
    return *object;
  }
  // Gives null when the object exists but carries no Camera; a missing object throws instead.
  Engine::Camera* CameraOf(const std::string& name) { return Object(name).GetComponent<Engine::Camera>(); }
  // Lists direct children only, in sibling order and by bare name, so the tests can compare order
  // and content in one step. The argument may also be a path, such as
  // "FeedRoomUpperCanvas/GameCheckOutView".
  Strings ChildNames(const std::string& name) {
    Strings names;
    for (Engine::GameObject* child : Object(name).GetChildren()) names.push_back(child->Name());
    return names;
  }

  // The process id keeps test processes running at the same time from sharing a data folder.
  fs::path folder = fs::temp_directory_path() / ("catgame-main-scene-build-" + std::to_string(::getpid()));
  std::ostringstream status;
  std::unique_ptr<CatGame::Runner> runner;
};

TEST_F(MainSceneBuildTest, CanvasesHaveTheirNamesCamerasDistancesOrdersAndModes) {
  // One expected canvas. Distance and order are checked for each row, also for the overlay canvas,
  // which has no camera.
  struct Row {
    const char* canvas;
    const char* camera;  // nullptr: no render camera
    float distance;
    int order;
    RenderMode mode;
  };
  // Canvases that share a camera are told apart by order and distance. On LittlePirrinGameCamera
  // the orders run -1, 0, 3 from background to upper canvas, with the background at distance 100
  // and the other two at 30.
  const Row rows[] = {
      {"FeedRoomBgCanvas", "LittlePirrinGameCamera", 100, -1, RenderMode::ScreenSpaceCamera},
      {"FeedRoomCanvas", "LittlePirrinGameCamera", 30, 0, RenderMode::ScreenSpaceCamera},
      {"FeedRoomUpperCanvas", "LittlePirrinGameCamera", 30, 3, RenderMode::ScreenSpaceCamera},
      {"LoginCanvas", "UICamera", 10, 2, RenderMode::ScreenSpaceCamera},
      {"GameLogicControllerCanvas", nullptr, 3, 3, RenderMode::ScreenSpaceOverlay},
      {"PetRoomCanvas", "UICamera", 1, 1, RenderMode::ScreenSpaceCamera},
      {"PetRoomEffectCanvas", "PetRoomCamera", 3.5f, 0, RenderMode::ScreenSpaceCamera},
      // Both drawn by the apparel room's camera, the panel in front of the stage cat, the backdrop behind.
      {"ApparelCanvas", "demonstrationCamera_", 0.31f, 0, RenderMode::ScreenSpaceCamera},
      {"ApparelBackgroundCanvas", "demonstrationCamera_", 2, 0, RenderMode::ScreenSpaceCamera},
      {"GameSystemCanvas", "GameResultCamera", 100, 0, RenderMode::ScreenSpaceCamera},
  };
  for (const Row& row : rows) {
    // The checks below are the same source lines for each row, so the canvas name is added to a
    // failure message to tell which row failed.
    SCOPED_TRACE(row.canvas);
    auto* canvas = Object(row.canvas).GetComponent<Engine::UI::Canvas>();
    // Leaves the whole test, not just this row, since the lines below use the pointer.
    ASSERT_NE(canvas, nullptr);
    // Compares the camera object itself, not its name. For the overlay canvas the expected value
    // is null, so a camera set there by mistake fails too.
    EXPECT_EQ(canvas->GetWorldCamera(), row.camera ? CameraOf(row.camera) : nullptr);
    if (row.camera) {
      // Without this, a named object lacking a Camera would give null on the expected side, and a
      // canvas with no camera would match it.
      EXPECT_NE(canvas->GetWorldCamera(), nullptr);
    }
    // An exact comparison without tolerance: 0.31f is a rounded float, so a distance reached by
    // arithmetic could miss it by the last bit.
    EXPECT_EQ(canvas->PlaneDistance(), row.distance);
    EXPECT_EQ(canvas->SortingOrder(), row.order);
    EXPECT_EQ(canvas->GetRenderMode(), row.mode);
  }
}

// Whole lists are compared, so a missing, extra or swapped view fails. Later siblings draw over
// earlier ones; a new view therefore has to be entered here at the place where it should be drawn.
TEST_F(MainSceneBuildTest, EachCanvasHoldsItsViewsInPlacingOrder) {
  EXPECT_EQ(ChildNames("FeedRoomCanvas"), (Strings{"ItemEffectBgView",
                                                   "LittlePirrinGameBackGround",
                                                   "LittlePirrinManualButtonView",
                                                   "LeaveLittlePirrinGameButtonView",
                                                   "BetButtonsView",
                                                   "AutoPlayView",
                                                   "GamblingStartView",
                                                   "BlockadeStartView",
                                                   "IncreaseAllView",
                                                   "ResetAllView",
                                                   "ItemRootView",
                                                   "BetRatioView",
                                                   "GameMagnificationView",
                                                   "BetNumbersView",
                                                   "CurrentBetView",
                                                   "LittlePirrinGameCreditView",
                                                   "LittlePirrinGameBuyCreditButtonView",
                                                   "IntimacyUiView",
                                                   "DarkLampsView",
                                                   "BrightLampsView",
                                                   "IntimacyCandyEffectView",
                                                   "LuckyCoinEffectView",
                                                   "HotCheeseEffectView",
                                                   "ShinningFireworkEffectView",
                                                   "BonusAwardEffectView",
                                                   "OnceMoreAwardView",
                                                   "TrainAwardView",
                                                   "LoveAwardView",
                                                   "IntimacyViewRootObject",
                                                   "IntimacyPlusView"}));
  EXPECT_EQ(ChildNames("FeedRoomBgCanvas"), (Strings{"FruteroUIView"}));
  // The checkout panel frames the level-up and treasure-box panels at its set-up.
  EXPECT_EQ(ChildNames("FeedRoomUpperCanvas"),
            (Strings{"CreditNotEnoughView", "PleaseBetTipView", "LittlePirrinManualDetailView",
                     "ItemUsedTipView", "LevelUpCardView", "GameCheckOutView", "FeedRoomFrontBlockView"}));
  // These two panels are absent from the upper canvas's own list because they hang one level
  // deeper, inside the checkout panel.
  EXPECT_EQ(ChildNames("FeedRoomUpperCanvas/GameCheckOutView"),
            (Strings{"PetLevelUpPanelView", "TreasureBoxPanelView"}));
  EXPECT_EQ(ChildNames("LoginCanvas"), (Strings{"LocalLoginConfirmView", "LoadingBarView",
                                                "CheckLoginDataPageView", "DownloadConfirmView"}));
  // The list ends with two children that are both named UIDebugView. Comparing vectors keeps the
  // pair, where a set would fold it into one, and a lookup by that name alone cannot say which of
  // them it returns.
  EXPECT_EQ(ChildNames("GameLogicControllerCanvas"), (Strings{"NavigationMenuView",
                                                              "CompositeStoreContentView",
                                                              "ItemExplanationTipView",
                                                              "ItemQueryTipView",
                                                              "creditView_",
                                                              "diamondView_",
                                                              "yarnView_",
                                                              "silverVineView_",
                                                              "ExitGameView",
                                                              "BlackBoundaryView",
                                                              "ScreenShotView",
                                                              "TakePhotoCameraManualDialogView",
                                                              "ConfirmPurchaseDialogView",
                                                              "UnlockTipView",
                                                              "DrawApparelResultView",
                                                              "DrawUnboxView",
                                                              "SpecialAwardCardView",
                                                              "PurchaseItemTipView",
                                                              "AllocationTipView",
                                                              "SpecifyTipView",
                                                              "PurchaseSpecifyTipView",
                                                              "PurchaseCheckTipView",
                                                              "ConfirmTipView",
                                                              "SimpleTipView",
                                                              "PetConversationBubbleUnitView",
                                                              "TeachingBlockView",
                                                              "SpotLightHintView",
                                                              "IntroducedUIView",
                                                              "TouchUIView",
                                                              "CatGuideView",
                                                              "CatConversationView",
                                                              "PetRoomBlock",
                                                              "NetworkPanelView",
                                                              "HotKeyButtonView",
                                                              "HotKeyUIView",
                                                              "UIDebugView",
                                                              "UIDebugView"}));
  EXPECT_EQ(ChildNames("ApparelCanvas"), (Strings{"ApparelUIView", "OutfitUiView"}));
  EXPECT_EQ(ChildNames("ApparelBackgroundCanvas"), (Strings{"ApparelUIBackgroundView"}));
}

// Besides the canvas's own children, this covers views that belong to the pet room but hang
// elsewhere: under an anchor in another view, under a parent of their own, or straight under the
// room's root.
TEST_F(MainSceneBuildTest, ThePetRoomCanvasHoldsItsViewsInPlacingOrderAndTheRoomRootItsParts) {
  EXPECT_EQ(
      ChildNames("PetRoomCanvas"),
      (Strings{"PetBubbleView", "SelectPetView", "FunctionUIView", "MileStoneView", "MileStoneManualView",
               "PetRoomLevelUiView",
               // Pop-ups.
               "PetCardView", "SelectGameView", "PetCardManualView", "FacilityHomePageView",
               "RotateFacilityView", "FacilityBagView", "BackgroundBagView", "InstallFacilityView",
               "EnterFacilityStoreView", "FacilityStoreView", "BackgroundStoreView", "AchievementMenuView",
               "AchievementManualView", "DailyRewardPanelView", "TodayDailyRewardView", "ChangePetSlotView",
               "SettingUIView", "AdsUIView", "AdsPrizeWheelView", "AnnouncementView",
               "AnnouncementContentView", "PetConversationContentView", "InvisibleTouchView",
               "IncreasePetIntimacyEffectView", "BubbleGameTimerView", "PetTouchingGameView",
               "PreparingPetTouchingView", "TeasingGameBarView", "SeasonPassView",
               "SeasonPassConfirmDialogView", "GaShaPonRoomView",
               // The milestone tip and the achievement pool.
               "MileStoneTipView", "AchievementContentPool"}));
  // The activity menu hangs under the selection panel's anchor and the slot buttons under the strip's
  // content; the gacha panels keep the parents their templates gave them.
  EXPECT_EQ(Object("ActivityMenuView").Parent(), &Object("SelectPetView/activityParentTransform_"));
  // Compares parents by address, so an object of the same name elsewhere would not pass. The last
  // part of the path is the strip's content, not the selection panel itself.
  EXPECT_EQ(Object("PetSlotButton7").Parent(), &Object("SelectPetView/petButtonContent_"));
  // Only says where these panels are not: directly under the canvas. Which parent each one has is
  // left open.
  for (const char* kept :
       {"DiamondDrawApparelPanelView", "DiamondDrawPetPanelView", "YarnDrawApparelPanelView",
        "YarnDrawPetPanelView", "GaShaPonProbabilityTablesView"})
    EXPECT_NE(Object(kept).Parent(), &Object("PetRoomCanvas")) << kept;
  // The root holds canvases, cameras and room objects side by side, so their order is part of the
  // check as well.
  EXPECT_EQ(
      ChildNames("PetRoomRoot"),
      (Strings{"PetRoomCanvas", "PetRoomEffectCanvas", "ApparelCanvas", "ApparelBackgroundCanvas",
               "PetRoomCamera", "PetCamera", "PetRoomView", "ParkAnimatorPlayer", "FreeMoveCamera",
               "TouchRayCast", "MoveBoundary", "PetViewRootTable", "AreaGroupSlot", "UnlockAreaGroupParkView",
               "ApparelPetCamera", "ApparelRoomPetView", "OutfitPetView", "ChangePetSlotParentView"}));
  // The facility marks are placed over the effect canvas as the pet-room camera sees it.
  auto* homePage =
      Object("FacilityHomePageView").GetComponent<GameLogic::FacilitySystem::FacilityHomePageView>();
  // The view is used on the next lines, so a missing component has to end the test here.
  ASSERT_NE(homePage, nullptr);
  // The view itself is a child of PetRoomCanvas, which UICamera draws, yet it must work with the
  // rectangle and camera of PetRoomEffectCanvas. Taking both from its own canvas would put the
  // marks in the wrong place.
  EXPECT_EQ(homePage->CanvasRectTransform(), Object("PetRoomEffectCanvas").GetRectTransform());
  EXPECT_EQ(homePage->LookCanvasCamera(), CameraOf("PetRoomCamera"));
}

TEST_F(MainSceneBuildTest, FeedRoomStartsHiddenWithItsCameraListeningToNothing) {
  Engine::GameObject& root = Object("LittlePirrinGameObject");
  // Reads the object's own flag. The children are still listed below, since hiding the root does
  // not remove them.
  EXPECT_FALSE(root.ActiveSelf());
  EXPECT_EQ(ChildNames("LittlePirrinGameObject"),
            (Strings{"LittlePirrinGameCamera", "LittlePirrinCatHeartEffectView", "FeedRoomBgCanvas",
                     "FeedRoomCanvas"}));
  // The upper feed-room canvas stays out of the root, so hiding the room leaves it alone.
  EXPECT_EQ(Object("FeedRoomUpperCanvas").Parent(), nullptr);

  // Builds the expected culling mask with one bit per layer; a layer numbered 5, for example, adds
  // 1 << 5 = 32. The mask is compared as a whole, so a layer too many fails just like one too few.
  int expected = 0;
  for (const char* layer : {"Default", "UI", "PostProcessing", "Pet"}) {
    // An unknown layer name gives a negative number, and shifting by that is undefined, so the
    // test stops before the shift.
    ASSERT_GE(Engine::LayerMask::NameToLayer(layer), 0) << layer;
    expected |= 1 << Engine::LayerMask::NameToLayer(layer);
  }
  Engine::GameObject& camera = Object("LittlePirrinGameCamera");
  EXPECT_EQ(camera.GetComponent<Engine::Camera>()->CullingMask(), expected);
  // The camera carries a listener, but it starts switched off; a missing one would not pass as
  // "off", because the component is used directly.
  EXPECT_FALSE(camera.GetComponent<Engine::AudioListener>()->IsEnabled());
  EXPECT_NE(Rt().FindAny("UICamera"), nullptr);
  auto* lamps = Object("BrightLampsView").GetComponent<GameLogic::LittlePirrinGame::BrightLampsView>();
  ASSERT_NE(lamps, nullptr);
  // Covers lamps 0 to 23; the index is printed so that a failure names the lamp.
  for (int lamp = 0; lamp < 24; ++lamp) EXPECT_FALSE(lamps->IsLampOn(lamp)) << lamp;
}

// GameSystemBlock comes last among the canvas's children, which is what puts it over every panel.
// A panel added after it would be drawn on top of the block.
TEST_F(MainSceneBuildTest, TheMiniGameShellHoldsItsCameraCanvasAndCatWithTheBlockOverEveryPanel) {
  EXPECT_EQ(ChildNames("GameSystemRootView"),
            (Strings{"GameResultCamera", "GameSystemCanvas", "LittleGameCatView"}));
  EXPECT_EQ(ChildNames("GameSystemCanvas"),
            (Strings{"GameResultStatementView", "LeaveGameDialogView", "ContinueGameDialogView",
                     "GameSystemStoreView", "MandatoryEndDialogView", "GameSystemBlock"}));
  // The camera object starts inactive, but its components can still be read, so depth, position
  // and mask are checked before any mini-game has been entered.
  Engine::GameObject& camera = Object("GameResultCamera");
  EXPECT_FALSE(camera.ActiveSelf()) << "shown when a mini-game is entered";
  EXPECT_EQ(camera.GetComponent<Engine::Camera>()->Depth(), 1.0f);
  const Engine::Vector3 at = camera.GetTransform().Position();
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.y, 30.0f);
  EXPECT_EQ(at.z, 0.0f);
  // The same kind of mask as the feed room camera's, but without the PostProcessing layer.
  int expected = 0;
  for (const char* layer : {"Default", "UI", "Pet"}) expected |= 1 << Engine::LayerMask::NameToLayer(layer);
  EXPECT_EQ(camera.GetComponent<Engine::Camera>()->CullingMask(), expected);
  EXPECT_FALSE(camera.GetComponent<Engine::AudioListener>()->IsEnabled());
  // Each of these must start hidden. GameResultStatementView is on the same canvas but not in this
  // list, so nothing is said about its state.
  for (const char* panel : {"LeaveGameDialogView", "ContinueGameDialogView", "GameSystemStoreView",
                            "MandatoryEndDialogView", "GameSystemBlock"})
    EXPECT_FALSE(Object(panel).ActiveSelf()) << panel;
}

// Time moves here through the procedure's OnUpdate calls alone, so each change seen below proves
// that the procedure passes its tick on to that view or presenter.
TEST_F(MainSceneBuildTest, TheBuildsProcedureTicksTheAnimatedViewsInItsOrder) {
  auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  // The log is bound before the procedure and the pop-up are fetched, so it is in place before
  // either is used.
  auto recorder = TestSupport::BindSceneCallLog(Rt());
  auto procedure = kernel->Get<GameUI::SceneBuilderProcedure>();
  ASSERT_TRUE(procedure->IsSetUp());
  auto popUp = kernel->Get<GameLogic::LittlePirrinGame::ILoveAwardView>();
  popUp->Play();
  // Drops what Play logged, so the empty list expected below speaks for the tick alone.
  recorder->Clear();
  procedure->OnUpdate(0.25f);
  EXPECT_EQ(recorder->Calls(), Strings{});
  // The gold pop-up is ticked too: it closes after its clip.
  auto& popUpView = dynamic_cast<GameFramework::SceneObjectViewBase&>(*popUp);
  // A quarter of a second is not enough to end the clip, so the pop-up is still open.
  EXPECT_TRUE(popUpView.IsActive());
  // Passes what is left of the clip after the first 0.25: for a clip of 1 second that is 0.75,
  // which brings the total to exactly its length. The pop-up must close on that tick, not on a
  // later one.
  procedure->OnUpdate(popUp->GetLoveAwardAnimationDurationTime() - 0.25f);
  EXPECT_FALSE(popUpView.IsActive());
  // The odds board is ticked in between: its counts reach the magnifications of its set-up.
  for (int frame = 0; frame < 120; ++frame) procedure->OnUpdate(0.01f);
  // By now 120 ticks of 0.01, about 1.2 seconds, have passed, which gives the board's count time
  // to finish.
  auto model = kernel->Get<GameLogic::LittlePirrinGame::GameMagnificationModel>();
  auto* board =
      Object("GameMagnificationView").GetComponent<GameLogic::LittlePirrinGame::GameMagnificationView>();
  ASSERT_NE(board, nullptr);
  // Slot 0 of the board is the cherry and slot 1 the apple. The expected numbers come from the
  // model, so the test still holds when the magnifications are changed.
  EXPECT_EQ(board->GetShownNumber(0), model->GetCherryMag());
  EXPECT_EQ(board->GetShownNumber(1), model->GetAppleMag());
  // The after-game statement is ticked: its delayed opening shows the check-out.
  kernel->Get<GameLogic::RewardSystem::TreasureBoxAwardDrawer>()->SetEnterFeedRoomLevel(1);
  // This call only starts a delay. The check-out is still hidden on the next line and opens once
  // the procedure has passed a full second on.
  kernel->Get<GameLogic::RewardSystem::StatementPresenter>()->OpenAndPlayLuckDraw();
  EXPECT_FALSE(Object("GameCheckOutView").ActiveSelf());
  procedure->OnUpdate(1.0f);
  EXPECT_TRUE(Object("GameCheckOutView").ActiveSelf());
}

// The shown credit climbs towards its target as time passes, so the view is read once before any
// tick and once after enough of them.
TEST_F(MainSceneBuildTest, TheBuildsProcedureCountsTheGameCreditUp) {
  auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  auto credit = kernel->Get<GameLogic::LittlePirrinGame::LittlePirrinGameCreditPresenter>();
  auto* view = Object("LittlePirrinGameCreditView")
                   .GetComponent<GameLogic::LittlePirrinGame::LittlePirrinGameCreditView>();
  ASSERT_NE(view, nullptr);
  credit->SetEnterFeedRoomCredits(100);
  // The argument is the new total, not the amount bought: entering with 100 and passing 600 ends
  // at 600, not 700.
  credit->SetPurchasedPlayerCredit(600);
  // Setting the credit does not move the number by itself; it still shows the 100 of the entry.
  EXPECT_EQ(view->GetNumber(), 100);
  auto procedure = kernel->Get<GameUI::SceneBuilderProcedure>();
  // 120 ticks of 1/60 add up to 2 seconds, enough for the climb of 500 to finish. The end value
  // must be hit exactly, without overshoot.
  for (int frame = 0; frame < 120; ++frame) procedure->OnUpdate(1.0f / 60.0f);
  EXPECT_EQ(view->GetNumber(), 600);
}

}  // namespace

namespace {

// The adventure menu's time-event scheduler is made anew for each user, unlike the menu's own classes.
TEST_F(MainSceneBuildTest, TheAdventureMenuGivesEachUserItsOwnTimeEventScheduler) {
  // Asks the kernel twice for the same type, as two users would. If the scheduler were shared, one
  // user's time events would end up among the other's.
  auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  auto first = kernel->Get<GameFramework::Timer::TimeEventScheduler>();
  auto second = kernel->Get<GameFramework::Timer::TimeEventScheduler>();
  // Both must exist before they are compared: one null and one real scheduler would also count as
  // different.
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
}

}  // namespace
