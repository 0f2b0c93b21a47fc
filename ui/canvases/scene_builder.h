/*
 * Declares the builders that assemble the main scene, with SceneBuilder at the top holding the
 * others directly or through FeedRoomBuilder. The container fills their private pointers from each
 * class's InjectProperties list, where a tag picks one binding when several share a type. Builders
 * that name the same tag ask for the same binding, which is how one camera or canvas is reached
 * from several places. A new view needs a member, an entry in that list and an AddViewAndSetUp
 * call in the matching build method, whose position decides what it covers.
 */
#pragma once
// The main scene's build: the UI camera, every canvas's name, camera, distance and order, and each
// feature's views placed on their canvas in draw order (a later child draws over an earlier one).
#include <memory>

#include "engine/container/deps.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/currency/currency_tags.h"

// The builders hold their views and presenters by pointer only; their .cpp includes the classes.
namespace Logging {
// This struct and the next serve here only as tags that tell UpperCanvasBuilder's two UIDebugView
// members apart. A forward declaration is enough to name a type as a template argument.
struct AdsUIDebugView;
struct GameLogicUIDebugView;
}  // namespace Logging

namespace GameLogic::ApparelSystem {
// The two canvas builders are run by SceneBuilder; the two view interfaces below them belong to
// the overlay.
class ApparelRoomBackgroundCanvasBuilder;
class ApparelRoomCanvasBuilder;
class IScreenShotView;
class ITakePhotoCameraManualDialogView;
}  // namespace GameLogic::ApparelSystem

namespace GameLogic::IAPSystem {
class CompositeStoreContentView;
class IConfirmPurchaseDialogView;
class IDrawApparelResultView;
class IDrawUnboxView;
// The effect interfaces in this namespace go on the feed-room canvas, while the store, purchase
// and draw views go on the overlay.
class IHotCheeseEffectView;
class IIntimacyCandyEffectView;
class IItemEffectBgView;
class ILuckyCoinEffectView;
class IShinningFireworkEffectView;
class NavigationMenuView;
class PurchaseCheckTipView;
class PurchaseItemTipView;
// Used only as a tag: it selects which NavigationMenuView becomes the overlay's store menu.
struct StoreMenuViewTag;
}  // namespace GameLogic::IAPSystem

namespace GameLogic::PetBubbleSystem {
class PetConversationBubbleUnitView;
// Used only as a tag: it selects the conversation bubble that the overlay shows for the tutorial.
struct TutorialConversationBubbleTag;
}  // namespace GameLogic::PetBubbleSystem

namespace GameLogic::RewardSystem {
class ITreasureBoxPanelView;
class ISpecialAwardCardView;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::TutorialSystem {
class CatConversationView;
class CatGuideView;
class ISpotLightHintView;
class ITouchUIView;
class IntroducedUIView;
class TeachingBlockView;
}  // namespace GameLogic::TutorialSystem

namespace GameFramework {
class IExitGameView;
}  // namespace GameFramework

namespace GameLogic::GameSystem {
// Run as the final step of SceneBuilder::SetUp.
class GameSystemBuilder;
}  // namespace GameLogic::GameSystem

namespace GameLogic::LittlePirrinGame {
class DarkLampsView;
class FruteroUIView;
class IBonusAwardEffectView;
class ILittlePirrinGameBuyCreditButtonView;
class ILittlePirrinGameCreditView;
class ILittlePirrinManualButtonView;
class ILittlePirrinManualDetailView;
class ILoveAwardView;
class IOnceMoreAwardView;
class IPetLevelUpPanelView;
class ITrainAwardView;
class LevelUpCardView;
class LittlePirrinGameBackGround;
// The one presenter here that needs a frame update, which SceneBuilder::OnUpdate passes on.
class LittlePirrinGameCreditPresenter;
// Gives access to the feed-room root: builders add children through it, and FeedRoomBuilder hides
// the root through it.
class LittlePirrinGameObjectPresenter;
class IAutoPlayView;
class IBetButtonsView;
class IBetNumbersView;
class IBetRatioView;
class IBlockadeStartView;
class IBrightLampsView;
class ICreditNotEnoughView;
class ICurrentBetView;
class IFeedRoomFrontBlockView;
class IGamblingStartView;
class IGameCheckOutView;
// One interface stands for four overlay members, one for each currency, told apart by tag.
class IGameCurrencyView;
class IGameMagnificationView;
class IIncreaseAllView;
class ILeaveLittlePirrinGameButtonView;
class IPleaseBetTipView;
class IResetAllView;
class LittlePirrinCatHeartEffectView;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::PetRoomSystem {
// These three are driven by SceneBuilder. Calls on them need the full classes, which the .cpp gets
// from the pet-room builders header.
class PetRoomBuilder;
class PetRoomCanvasBuilder;
class PetRoomEffectCanvasBuilder;
}  // namespace GameLogic::PetRoomSystem

namespace GameNetwork {
class ICheckLoginDataPageView;
class IDownloadConfirmView;
class ILocalLoginConfirmView;
}  // namespace GameNetwork

namespace GameUI {

class AllocationTipView;
class BlackBoundaryView;
class HotKeyUIView;
class IConfirmTipView;
class IHotKeyButtonView;
class IIntimacyUIView;
class IItemQueryTipView;
class ItemExplanationTipView;
class PurchaseSpecifyTipView;
class SpecifyTipView;
// Requested twice by the overlay, with the two Logging structs as tags.
class UIDebugView;
class ILoadingBarView;
class INetworkPanelView;
class IPetRoomBlock;
class IUnlockTipView;
// Requested by the feed room under ExtraIntimacyPlusTag, so an untagged request for this class is
// a different binding.
class IntimacyPlusView;
class IntimacyViewRootObject;
class ItemRootView;
class ItemUsedTipView;
class SimpleTipView;

// Both wrappers are shared between builders by tag. The camera without a tag is the UI camera; the
// feed-room camera carries LittlePirrinGameCameraTag.
class GameCamera;
class GameCanvas;

// "FeedRoomCanvas" on the feed-room camera: distance 30, order 0, under the feed-room root; its 30 views.
class FeedRoomCanvasBuilder {
 public:
  // Also sets up the feed-room camera, which neither of the other two feed-room canvas builders
  // does.
  void Build();

 private:
  // Requested under BattleCanvasTag although the canvas is named "FeedRoomCanvas" in the scene;
  // search for both when tracing it.
  std::shared_ptr<GameCanvas> gameCanvas_;
  // Same tag as in FeedRoomBuilder and the background and upper builders, so settings made through
  // this pointer matter to them too.
  std::shared_ptr<GameCamera> gameCamera_;
  // Used once, to put the canvas under the feed-room root.
  std::shared_ptr<GameLogic::LittlePirrinGame::LittlePirrinGameObjectPresenter>
      littlePirrinGameObjectPresenter_;
  // The view members from here on are declared in the order Build attaches them. Only the calls in
  // Build affect drawing, but keeping the two lists alike makes a forgotten view easy to spot.
  std::shared_ptr<GameLogic::IAPSystem::IItemEffectBgView> itemEffectBgView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::LittlePirrinGameBackGround> littlePirrinGameBackGround_;
  std::shared_ptr<GameLogic::LittlePirrinGame::ILittlePirrinManualButtonView> littlePirrinManualButtonView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::ILeaveLittlePirrinGameButtonView>
      leaveLittlePirrinGameButtonView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IBetButtonsView> betButtonsView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IAutoPlayView> autoPlayView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IGamblingStartView> gamblingStartView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IBlockadeStartView> blockadeStartView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IIncreaseAllView> increaseAllView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IResetAllView> resetAllView_;
  // Has no GameLogic qualifier because it lives in GameUI itself, as do the intimacy views below.
  std::shared_ptr<ItemRootView> itemRootView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IBetRatioView> betRatioView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IGameMagnificationView> gameMagnificationView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IBetNumbersView> betNumbersView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::ICurrentBetView> currentBetView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::ILittlePirrinGameCreditView> littlePirrinGameCreditView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::ILittlePirrinGameBuyCreditButtonView>
      littlePirrinGameBuyCreditButtonView_;
  std::shared_ptr<IIntimacyUIView> intimacyUIView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::DarkLampsView> darkLampsView_;
  // The only view this builder does more with than attach: Build also turns all its lamps off.
  std::shared_ptr<GameLogic::LittlePirrinGame::IBrightLampsView> brightLampsView_;
  std::shared_ptr<GameLogic::IAPSystem::IIntimacyCandyEffectView> intimacyCandyEffectView_;
  std::shared_ptr<GameLogic::IAPSystem::ILuckyCoinEffectView> luckyCoinEffectView_;
  std::shared_ptr<GameLogic::IAPSystem::IHotCheeseEffectView> hotCheeseEffectView_;
  std::shared_ptr<GameLogic::IAPSystem::IShinningFireworkEffectView> shinningFireworkEffectView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IBonusAwardEffectView> bonusAwardEffectView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IOnceMoreAwardView> onceMoreAwardView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::ITrainAwardView> trainAwardView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::ILoveAwardView> loveAwardView_;
  std::shared_ptr<IntimacyViewRootObject> intimacyViewRootObject_;
  // Injected with ExtraIntimacyPlusTag; dropping the tag would ask the container for another
  // binding of the same class.
  std::shared_ptr<IntimacyPlusView> extraIntimacyPlusView_;

 public:
  // Declared after the members it names.
  using InjectProperties = Engine::DI::Props<
      Engine::DI::Prop<&FeedRoomCanvasBuilder::gameCanvas_, BattleCanvasTag>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::gameCamera_, LittlePirrinGameCameraTag>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::littlePirrinGameObjectPresenter_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::itemEffectBgView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::littlePirrinGameBackGround_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::littlePirrinManualButtonView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::leaveLittlePirrinGameButtonView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::betButtonsView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::autoPlayView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::gamblingStartView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::blockadeStartView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::increaseAllView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::resetAllView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::itemRootView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::betRatioView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::gameMagnificationView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::betNumbersView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::currentBetView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::littlePirrinGameCreditView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::littlePirrinGameBuyCreditButtonView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::intimacyUIView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::darkLampsView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::brightLampsView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::intimacyCandyEffectView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::luckyCoinEffectView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::hotCheeseEffectView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::shinningFireworkEffectView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::bonusAwardEffectView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::onceMoreAwardView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::trainAwardView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::loveAwardView_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::intimacyViewRootObject_>,
      Engine::DI::Prop<&FeedRoomCanvasBuilder::extraIntimacyPlusView_, ExtraIntimacyPlusTag>>;
};
// Lets other sources refer to the factory without the view classes; the matching ENGINE_DI_FACTORY
// is in the .cpp.
ENGINE_DI_FACTORY_DECL(FeedRoomCanvasBuilder)

// "FeedRoomBgCanvas" on the feed-room camera: distance 100, order -1; the fruit-machine panel.
class FeedRoomBgCanvasBuilder {
 public:
  // FeedRoomBuilder calls this form. The canvas step has to come first because the view step
  // attaches to the canvas it prepares.
  void Build() {
    BuildCanvas();
    BuildViews();
  }
  // Points the canvas at the camera but does not set the camera up, so
  // FeedRoomCanvasBuilder::Build has to come earlier.
  void BuildCanvas();
  // Attaches the single view of this canvas.
  void BuildViews();

 private:
  // Same tag as FeedRoomBuilder::feedRoomBgCanvas_. That class places the canvas under the root,
  // while this one configures and fills it.
  std::shared_ptr<GameCanvas> gameCanvas_;
  std::shared_ptr<GameCamera> gameCamera_;
  // Sits alone on its canvas, behind everything on the main feed-room canvas.
  std::shared_ptr<GameLogic::LittlePirrinGame::FruteroUIView> fruteroUIView_;

 public:
  // Declared after the members it names.
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&FeedRoomBgCanvasBuilder::gameCanvas_, FeedRoomBgCanvasTag>,
                        Engine::DI::Prop<&FeedRoomBgCanvasBuilder::gameCamera_, LittlePirrinGameCameraTag>,
                        Engine::DI::Prop<&FeedRoomBgCanvasBuilder::fruteroUIView_>>;
};
ENGINE_DI_FACTORY_DECL(FeedRoomBgCanvasBuilder)

// "FeedRoomUpperCanvas" on the feed-room camera: distance 30, order 3, not under the feed-room root.
class FeedRoomUpperCanvasBuilder {
 public:
  // Runs last of the three feed-room canvas builds and expects the camera to be set up by then.
  void Build();

 private:
  // Has its own tag, so these panels stay on a separate canvas from the main feed-room views and
  // can be ordered above them as a group.
  std::shared_ptr<GameCanvas> gameCanvas_;
  // Build closes this camera's listener and sets its culling mask again, with the same layer list
  // as FeedRoomCanvasBuilder.
  std::shared_ptr<GameCamera> gameCamera_;
  // The tips and the manual page go in first, so the level-up, treasure and check-out panels
  // declared after them can cover them.
  std::shared_ptr<GameLogic::LittlePirrinGame::ICreditNotEnoughView> creditNotEnoughView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IPleaseBetTipView> pleaseBetTipView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::ILittlePirrinManualDetailView> littlePirrinManualDetailView_;
  std::shared_ptr<ItemUsedTipView> itemUsedTipView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IPetLevelUpPanelView> petLevelUpPanelView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::LevelUpCardView> levelUpCardView_;
  std::shared_ptr<GameLogic::RewardSystem::ITreasureBoxPanelView> treasureBoxPanelView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IGameCheckOutView> gameCheckOutView_;
  // Attached after all the other panels, so it is in front of them.
  std::shared_ptr<GameLogic::LittlePirrinGame::IFeedRoomFrontBlockView> feedRoomFrontBlockView_;

 public:
  // Declared after the members it names.
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::gameCanvas_, FeedRoomUpperCanvasTag>,
                        Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::gameCamera_, LittlePirrinGameCameraTag>,
                        Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::creditNotEnoughView_>,
                        Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::pleaseBetTipView_>,
                        Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::littlePirrinManualDetailView_>,
                        Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::itemUsedTipView_>,
                        Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::petLevelUpPanelView_>,
                        Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::levelUpCardView_>,
                        Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::treasureBoxPanelView_>,
                        Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::gameCheckOutView_>,
                        Engine::DI::Prop<&FeedRoomUpperCanvasBuilder::feedRoomFrontBlockView_>>;
};
ENGINE_DI_FACTORY_DECL(FeedRoomUpperCanvasBuilder)

// The feed room: camera, cat-heart effect and its canvases; the root starts hidden.
class FeedRoomBuilder {
 public:
  using Inject = Engine::DI::Deps<FeedRoomCanvasBuilder, FeedRoomBgCanvasBuilder, FeedRoomUpperCanvasBuilder,
                                  GameLogic::LittlePirrinGame::LittlePirrinGameObjectPresenter>;
  // Parameter order has to match the Inject list above, which names the same four types in the
  // same order. The remaining members are filled through InjectProperties.
  FeedRoomBuilder(
      std::shared_ptr<FeedRoomCanvasBuilder> feedRoomCanvasBuilder,
      std::shared_ptr<FeedRoomBgCanvasBuilder> feedRoomBgCanvasBuilder,
      std::shared_ptr<FeedRoomUpperCanvasBuilder> feedRoomUpperCanvasBuilder,
      std::shared_ptr<GameLogic::LittlePirrinGame::LittlePirrinGameObjectPresenter> objectPresenter);
  // Leaves the root hidden, so something has to show it before the feed room can be seen.
  void Build();

 private:
  // The main canvas builder has to run before the next two, because it is the one that sets up
  // their camera.
  std::shared_ptr<FeedRoomCanvasBuilder> feedRoomCanvasBuilder_;
  std::shared_ptr<FeedRoomBgCanvasBuilder> feedRoomBgCanvasBuilder_;
  std::shared_ptr<FeedRoomUpperCanvasBuilder> feedRoomUpperCanvasBuilder_;
  // Children are added through this during the build, and its root is hidden as the last step.
  std::shared_ptr<GameLogic::LittlePirrinGame::LittlePirrinGameObjectPresenter>
      littlePirrinGameObjectPresenter_;
  // Held here only to set the canvas up and place it under the root; its camera, distance, order,
  // name and view come from FeedRoomBgCanvasBuilder.
  std::shared_ptr<GameCanvas> feedRoomBgCanvas_;
  // Placed under the root before FeedRoomCanvasBuilder sets it up, so the camera is hidden
  // together with the room.
  std::shared_ptr<GameCamera> gameCamera_;
  // Attached straight to the root rather than to a canvas, so the canvas order numbers do not
  // place it.
  std::shared_ptr<GameLogic::LittlePirrinGame::LittlePirrinCatHeartEffectView> catHeartEffectView_;

 public:
  // Declared after the members it names.
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&FeedRoomBuilder::feedRoomBgCanvas_, FeedRoomBgCanvasTag>,
                        Engine::DI::Prop<&FeedRoomBuilder::gameCamera_, LittlePirrinGameCameraTag>,
                        Engine::DI::Prop<&FeedRoomBuilder::catHeartEffectView_>>;
};
ENGINE_DI_FACTORY_DECL(FeedRoomBuilder)

// "LoginCanvas" on the UI camera: distance 10, order 2; the loading-time pages.
class MainSceneLoginCanvasBuilder {
 public:
  // Same two steps that SceneBuilder::SetUp calls one by one; use either this or the pair, not
  // both, or the views are attached twice.
  void Build() {
    BuildCanvas();
    BuildViews();
  }
  // Call after the UI camera's SetUp, since the canvas is bound to that camera here.
  void BuildCanvas();
  // Call after BuildCanvas. The download confirmation goes in last, so it lies over the loading
  // bar and the login pages.
  void BuildViews();

 private:
  // Order 2 is above the feed-room background at -1 and main canvas at 0, and below the upper
  // canvas at 3.
  std::shared_ptr<GameCanvas> loginCanvas_;
  // Injected without a tag, the same request SceneBuilder makes for the camera it sets up and
  // names "UICamera".
  std::shared_ptr<GameCamera> uiCamera_;
  std::shared_ptr<GameNetwork::ILocalLoginConfirmView> localLoginConfirmView_;
  std::shared_ptr<ILoadingBarView> loadingBarView_;
  std::shared_ptr<GameNetwork::ICheckLoginDataPageView> checkLoginDataPageView_;
  std::shared_ptr<GameNetwork::IDownloadConfirmView> downloadConfirmView_;

 public:
  // Declared after the members it names.
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&MainSceneLoginCanvasBuilder::loginCanvas_, LoginCanvasTag>,
                        Engine::DI::Prop<&MainSceneLoginCanvasBuilder::uiCamera_>,
                        Engine::DI::Prop<&MainSceneLoginCanvasBuilder::localLoginConfirmView_>,
                        Engine::DI::Prop<&MainSceneLoginCanvasBuilder::loadingBarView_>,
                        Engine::DI::Prop<&MainSceneLoginCanvasBuilder::checkLoginDataPageView_>,
                        Engine::DI::Prop<&MainSceneLoginCanvasBuilder::downloadConfirmView_>>;
};
ENGINE_DI_FACTORY_DECL(MainSceneLoginCanvasBuilder)

// "GameLogicControllerCanvas": a screen-space overlay over every camera, distance 3, order 3; its 37 views.
class UpperCanvasBuilder {
 public:
  // Needs no camera, so unlike the other canvas builds it does not depend on a camera having been
  // set up.
  void Build();

 private:
  // Its order 3 equals that of FeedRoomUpperCanvas, but the two do not compete: the overlay is
  // drawn over what the cameras render.
  std::shared_ptr<GameCanvas> upperCanvas_;
  // Tagged with StoreMenuViewTag because NavigationMenuView is a general menu class and this
  // member must be the store's one.
  std::shared_ptr<GameLogic::IAPSystem::NavigationMenuView> storeMenuView_;
  std::shared_ptr<GameLogic::IAPSystem::CompositeStoreContentView> compositeStoreContentView_;
  std::shared_ptr<ItemExplanationTipView> itemExplanationTipView_;
  std::shared_ptr<IItemQueryTipView> itemQueryTipView_;
  // The four currency views share one type, so only their tags in InjectProperties tell them
  // apart. Swapping two tags would still compile and would put the wrong currency in each place.
  std::shared_ptr<GameLogic::LittlePirrinGame::IGameCurrencyView> coinView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IGameCurrencyView> diamondView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IGameCurrencyView> yarnView_;
  std::shared_ptr<GameLogic::LittlePirrinGame::IGameCurrencyView> silverVineView_;
  std::shared_ptr<GameFramework::IExitGameView> exitGameView_;
  std::shared_ptr<BlackBoundaryView> blackBoundaryView_;
  std::shared_ptr<GameLogic::ApparelSystem::IScreenShotView> screenShotView_;
  std::shared_ptr<GameLogic::ApparelSystem::ITakePhotoCameraManualDialogView>
      takePhotoCameraManualDialogView_;
  // The purchase, draw-result and tip views from here on are attached after the currency displays,
  // so an open dialog covers the balances.
  std::shared_ptr<GameLogic::IAPSystem::IConfirmPurchaseDialogView> confirmPurchaseDialogView_;
  std::shared_ptr<IUnlockTipView> unlockTipView_;
  std::shared_ptr<GameLogic::IAPSystem::IDrawApparelResultView> drawApparelResultView_;
  std::shared_ptr<GameLogic::IAPSystem::IDrawUnboxView> drawUnboxView_;
  std::shared_ptr<GameLogic::RewardSystem::ISpecialAwardCardView> specialAwardCardView_;
  std::shared_ptr<GameLogic::IAPSystem::PurchaseItemTipView> purchaseItemTipView_;
  std::shared_ptr<AllocationTipView> allocationTipView_;
  std::shared_ptr<SpecifyTipView> specifyTipView_;
  std::shared_ptr<PurchaseSpecifyTipView> purchaseSpecifyTipView_;
  std::shared_ptr<GameLogic::IAPSystem::PurchaseCheckTipView> purchaseCheckTipView_;
  std::shared_ptr<IConfirmTipView> confirmTipView_;
  std::shared_ptr<SimpleTipView> simpleTipView_;
  // Tagged, because the same bubble class may be bound for other uses; this is the one for the
  // tutorial.
  std::shared_ptr<GameLogic::PetBubbleSystem::PetConversationBubbleUnitView> tutorialConversationBubble_;
  std::shared_ptr<GameLogic::TutorialSystem::TeachingBlockView> teachingBlockView_;
  std::shared_ptr<GameLogic::TutorialSystem::ISpotLightHintView> spotLightHintView_;
  std::shared_ptr<GameLogic::TutorialSystem::IntroducedUIView> introducedUIView_;
  std::shared_ptr<GameLogic::TutorialSystem::ITouchUIView> touchUIView_;
  std::shared_ptr<GameLogic::TutorialSystem::CatGuideView> catGuideView_;
  std::shared_ptr<GameLogic::TutorialSystem::CatConversationView> catConversationView_;
  // Attached with the network panel after the tutorial views, so either can cover a running guide.
  std::shared_ptr<IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<INetworkPanelView> networkPanelView_;
  std::shared_ptr<IHotKeyButtonView> hotKeyButtonView_;
  std::shared_ptr<HotKeyUIView> hotKeyUIView_;
  // Both debug members have type UIDebugView, and the Logging structs act as their tags. They are
  // attached last and stay in front.
  std::shared_ptr<UIDebugView> adsUIDebugView_;
  std::shared_ptr<UIDebugView> gameLogicUIDebugView_;

 public:
  // Declared after the members it names.
  using InjectProperties = Engine::DI::Props<
      Engine::DI::Prop<&UpperCanvasBuilder::upperCanvas_, UpperCanvasTag>,
      Engine::DI::Prop<&UpperCanvasBuilder::storeMenuView_, GameLogic::IAPSystem::StoreMenuViewTag>,
      Engine::DI::Prop<&UpperCanvasBuilder::compositeStoreContentView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::itemExplanationTipView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::itemQueryTipView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::coinView_, CoinTreasureTag>,
      Engine::DI::Prop<&UpperCanvasBuilder::diamondView_, DiamondTreasureTag>,
      Engine::DI::Prop<&UpperCanvasBuilder::yarnView_, YarnTreasureTag>,
      Engine::DI::Prop<&UpperCanvasBuilder::silverVineView_, SilverVineTreasureTag>,
      Engine::DI::Prop<&UpperCanvasBuilder::exitGameView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::blackBoundaryView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::screenShotView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::takePhotoCameraManualDialogView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::confirmPurchaseDialogView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::unlockTipView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::drawApparelResultView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::drawUnboxView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::specialAwardCardView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::purchaseItemTipView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::allocationTipView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::specifyTipView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::purchaseSpecifyTipView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::purchaseCheckTipView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::confirmTipView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::simpleTipView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::tutorialConversationBubble_,
                       GameLogic::PetBubbleSystem::TutorialConversationBubbleTag>,
      Engine::DI::Prop<&UpperCanvasBuilder::teachingBlockView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::spotLightHintView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::introducedUIView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::touchUIView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::catGuideView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::catConversationView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::petRoomBlock_>,
      Engine::DI::Prop<&UpperCanvasBuilder::networkPanelView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::hotKeyButtonView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::hotKeyUIView_>,
      Engine::DI::Prop<&UpperCanvasBuilder::adsUIDebugView_, Logging::AdsUIDebugView>,
      Engine::DI::Prop<&UpperCanvasBuilder::gameLogicUIDebugView_, Logging::GameLogicUIDebugView>>;
};
ENGINE_DI_FACTORY_DECL(UpperCanvasBuilder)

// Builds the whole main scene once, in a fixed order.
class SceneBuilder {
 public:
  // Call once, after the container has filled the members and before anything relies on the built
  // views. The order inside it matters: cameras come before the canvases that use them.
  void SetUp();
  // Animates the feed-room credit number.
  void OnUpdate(float deltaTime);

 private:
  // Set up first in SetUp, because the login canvas is bound to the camera from the same untagged
  // request.
  std::shared_ptr<GameCamera> uiCamera_;
  // Not used during the build; OnUpdate hands it the frame's delta time.
  std::shared_ptr<GameLogic::LittlePirrinGame::LittlePirrinGameCreditPresenter>
      littlePirrinGameCreditPresenter_;
  // Driven through BuildCanvas and BuildViews separately, not through Build.
  std::shared_ptr<MainSceneLoginCanvasBuilder> mainSceneLoginCanvasBuilder_;
  std::shared_ptr<UpperCanvasBuilder> upperCanvasBuilder_;
  // Its Build comes after petRoomCanvasBuilder_ has made the pet-room canvas, although it is
  // declared first here.
  std::shared_ptr<GameLogic::PetRoomSystem::PetRoomBuilder> petRoomBuilder_;
  std::shared_ptr<GameLogic::PetRoomSystem::PetRoomCanvasBuilder> petRoomCanvasBuilder_;
  std::shared_ptr<GameLogic::ApparelSystem::ApparelRoomCanvasBuilder> apparelRoomCanvasBuilder_;
  std::shared_ptr<GameLogic::ApparelSystem::ApparelRoomBackgroundCanvasBuilder>
      apparelRoomBackgroundCanvasBuilder_;
  std::shared_ptr<GameLogic::PetRoomSystem::PetRoomEffectCanvasBuilder> petRoomEffectCanvasBuilder_;
  // Built right after the UI camera and ahead of the other canvases; it brings the three feed-room
  // canvas builders with it.
  std::shared_ptr<FeedRoomBuilder> feedRoomBuilder_;
  // Goes last in SetUp, when all the rooms and canvases exist.
  std::shared_ptr<GameLogic::GameSystem::GameSystemBuilder> gameSystemBuilder_;

 public:
  // Declared after the members it names.
  using InjectProperties = Engine::DI::Props<
      Engine::DI::Prop<&SceneBuilder::uiCamera_>,
      Engine::DI::Prop<&SceneBuilder::littlePirrinGameCreditPresenter_>,
      Engine::DI::Prop<&SceneBuilder::mainSceneLoginCanvasBuilder_>,
      Engine::DI::Prop<&SceneBuilder::upperCanvasBuilder_>, Engine::DI::Prop<&SceneBuilder::petRoomBuilder_>,
      Engine::DI::Prop<&SceneBuilder::petRoomCanvasBuilder_>,
      Engine::DI::Prop<&SceneBuilder::apparelRoomCanvasBuilder_>,
      Engine::DI::Prop<&SceneBuilder::apparelRoomBackgroundCanvasBuilder_>,
      Engine::DI::Prop<&SceneBuilder::petRoomEffectCanvasBuilder_>,
      Engine::DI::Prop<&SceneBuilder::feedRoomBuilder_>, Engine::DI::Prop<&SceneBuilder::gameSystemBuilder_>>;
};
ENGINE_DI_FACTORY_DECL(SceneBuilder)

}  // namespace GameUI
