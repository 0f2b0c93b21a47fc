/*
 * Registers the main scene's views for the apparel room, photo mode, shop, award card, bubbles and
 * tutorial, along with the plain objects that work beside them. Each view is tied to an object
 * template through BindView, which makes it a single instance; builders, presenters and setters
 * have no template and are bound to their own class. Nothing is built here by hand: the templates
 * are passed on to the kernel's bindings.
 */
#include "app/pending_bindings.h"
#include "apparel/views/apparel_stand_ins.h"
#include "bubbles/views/bubble_stand_in_views.h"
#include "framework/kernel/scene_module.h"
#include "rewards/views/reward_stand_ins.h"
#include "shop/views/shop_stand_ins.h"
#include "tutorial/cat_guide_view.h"
#include "tutorial/tutorial_stand_in_views.h"

namespace CatGame::PendingBindings {

// The module serves only to name itself in the template bindings' error texts. Two views are bound
// with a tag, StoreMenuViewTag and TutorialConversationBubbleTag: those bindings apply only to a
// target that carries the tag, which leaves room for other bindings of the same view class.
void BindApparelShopTutorial(Engine::DI::Kernel& k, const GameFramework::SceneModule& module) {
  namespace Shop = GameLogic::IAPSystem;
  namespace Tutorial = GameLogic::TutorialSystem;
  namespace Apparel = GameLogic::ApparelSystem;
  // Apparel room and photo mode.
  k.Bind<Apparel::ApparelRoomCanvasBuilder>().ToSelf().InSingletonScope();
  k.Bind<Apparel::ApparelRoomBackgroundCanvasBuilder>().ToSelf().InSingletonScope();
  // Users ask for the interface named here and the template decides what stands behind it. Where a
  // concrete view class is named instead, as for the background below, users must ask for that
  // class.
  BindView<Apparel::IApparelUIView>(k, module, Apparel::ApparelUIViewTemplate());
  BindView<Apparel::IOutfitUIView>(k, module, Apparel::OutfitUIViewTemplate());
  BindView<Apparel::ApparelUIBackgroundView>(k, module, Apparel::ApparelUIBackgroundViewTemplate());
  BindView<Apparel::IScreenShotView>(k, module, Apparel::ScreenShotViewTemplate());
  BindView<Apparel::ITakePhotoCameraManualDialogView>(k, module,
                                                      Apparel::TakePhotoCameraManualDialogViewTemplate());
  // Shop.
  BindView<Shop::NavigationMenuView, Shop::StoreMenuViewTag>(k, module, Shop::NavigationMenuViewTemplate());
  BindView<Shop::CompositeStoreContentView>(k, module, Shop::CompositeStoreContentViewTemplate());
  BindView<Shop::IConfirmPurchaseDialogView>(k, module, Shop::ConfirmPurchaseDialogViewTemplate());
  BindView<Shop::IDrawApparelResultView>(k, module, Shop::DrawApparelResultViewTemplate());
  BindView<Shop::IDrawUnboxView>(k, module, Shop::DrawUnboxViewTemplate());
  BindView<Shop::PurchaseItemTipView>(k, module, Shop::PurchaseItemTipViewTemplate());
  BindView<Shop::PurchaseCheckTipView>(k, module, Shop::PurchaseCheckTipViewTemplate());
  // Plain objects without a template, so they bypass BindView and must state their singleton scope
  // themselves.
  k.Bind<Shop::StoreMenuContentPresenter>().ToSelf().InSingletonScope();
  k.Bind<Shop::StoreContentSetter>().ToSelf().InSingletonScope();
  // Rewards.
  BindView<GameLogic::RewardSystem::ISpecialAwardCardView>(
      k, module, GameLogic::RewardSystem::SpecialAwardCardViewTemplate());
  // Bubbles and tutorial.
  BindView<GameLogic::PetBubbleSystem::PetConversationBubbleUnitView,
           GameLogic::PetBubbleSystem::TutorialConversationBubbleTag>(
      k, module, GameLogic::PetBubbleSystem::PetConversationBubbleUnitViewTemplate());
  BindView<Tutorial::TeachingBlockView>(k, module, Tutorial::TeachingBlockViewTemplate());
  BindView<Tutorial::ISpotLightHintView>(k, module, Tutorial::SpotLightHintViewTemplate());
  BindView<Tutorial::IntroducedUIView>(k, module, Tutorial::IntroducedUIViewTemplate());
  BindView<Tutorial::ITouchUIView>(k, module, Tutorial::TouchUIViewTemplate());
  BindView<Tutorial::CatGuideView>(k, module, Tutorial::CatGuideViewTemplate());
  BindView<Tutorial::CatConversationView>(k, module, Tutorial::CatConversationViewTemplate());
}

}  // namespace CatGame::PendingBindings
