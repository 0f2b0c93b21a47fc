/*
 * Ties the shop's view types to the object templates they are built from. DefaultTemplates
 * assembles the full set, the constructor stores it, and Load turns it into bindings, so a
 * replacement set has to arrive through SetTemplates before Load runs. Types bound more than once,
 * the row pools and the picture lists, are told apart by the tag on the requesting target. Views
 * that play sounds get their player in an activation callback.
 */
#include "shop/shop_menu_view_module.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/audio/audio_players.h"
#include "framework/pools/pool_bind_helpers.h"
#include "framework/templates/template_binding.h"
#include "shop/item_query_tip_view.h"
#include "shop/navigation_menu_presenter.h"
#include "shop/store_sprite_tags.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "shop/views/navigation_menu_view.h"
#include "shop/views/store_content_view.h"
#include "shop/views/store_extension_content_view.h"
#include "ui/canvases/view_templates.h"
#include "ui/tips/item_explanation_tip_view.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/screen_frames.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_view_interfaces.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {
namespace {

// Shared by the store, gift and apparel row pools; a change here resizes all three.
constexpr int kRowPoolCapacity = 10;

// A picture list of count named pictures.
Engine::ObjectTemplate Pictures(const std::string& name, int count) {
  // The builder captures name and count by value, because the template can run it after Pictures
  // has returned. Each picture is the list's name plus its index from 0: "SelectTabButtonSprites"
  // with 4 gives SelectTabButtonSprites0 to SelectTabButtonSprites3. A count of 0 leaves the list
  // empty.
  return Engine::ObjectTemplate(name, [name, count](Engine::GameObject& object) {
    std::vector<Engine::Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.emplace_back(name + std::to_string(i));
    object.AddComponent<GameUI::SpriteWareHouse>()->SetSprites(std::move(sprites));
  });
}

}  // namespace

// SetTemplates replaces the whole struct, so a caller that wants to swap a single template should
// start from this result and change that one field; a field left unset would reach Load as a
// default ObjectTemplate.
ShopMenuViewModule::Templates ShopMenuViewModule::DefaultTemplates() {
  Templates t;
  t.progressBarContentView_ = NavigationMenuViewTemplate();
  // Both tab lists hold four names, indices 0 to 3, so an index that fits the selected pictures
  // also fits the unselected ones. Keep the two counts equal.
  t.selectTabButtonSprites_ = Pictures("SelectTabButtonSprites", 4);
  t.unSelectTabButtonSprites_ = Pictures("UnSelectTabButtonSprites", 4);
  t.coinPageContent_ = CompositeStoreContentViewTemplate();
  t.storeContent_ = StoreContentViewTemplate();
  t.storeExtensionContent_ = StoreExtensionContentViewTemplate();
  t.drawStoreContent_ = ApparelStoreContentViewTemplate();
  // The five shop lists from here on have five names each, so their last valid index is 4.
  t.storeContentSpriteWareHouse_ = Pictures("StoreContentSpriteWareHouse", 5);
  t.storePaymentSpriteWareHouse_ = Pictures("StorePaymentSpriteWareHouse", 5);
  t.purchaseSpriteWareHouse_ = Pictures("PurchaseSpriteWareHouse", 5);
  t.stackCoinSpriteWareHouse_ = Pictures("StackCoinSpriteWareHouse", 5);
  t.stackDiamondSpriteWareHouse_ = Pictures("StackDiamondSpriteWareHouse", 5);
  t.itemInfoTipView_ = GameUI::SimpleTipViewTemplate();
  t.itemBuyingInquiryView_ = ItemQueryTipViewTemplate();
  t.itemExplanationTipView_ = GameUI::ItemExplanationTipViewTemplate();
  return t;
}

// Reads templates_ as it stands at this moment.
void ShopMenuViewModule::Load() {
  auto& k = *kernel_;
  ToTemplate(k.Bind<NavigationMenuView>(), templates_.progressBarContentView_)
      .InSingletonScope()
      .WhenTargetHas<StoreMenuViewTag>()
      .OnActivation([](Engine::DI::Context& context, NavigationMenuView& view) {
        // The player is looked up when the view is activated, not while Load runs, so the module
        // that binds it may be loaded after this one.
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // The page list's three row pools, ten rows each, kept under the UI repository.
  ToSceneObjectPool<StoreContentView>(k.Bind<GameFramework::SceneObjectPool>(), templates_.storeContent_)
      .CreatePoolRepository<GameUI::UIRepositoryRoot>("StoreContents")
      .SetPoolCapacity(kRowPoolCapacity)
      .OnPoolObjectActivation([](const GameFramework::PoolObject& o) { o.As<StoreContentView>()->SetUp(); })
      .SetInjectTarget<StoreContentPoolTag>();
  // The three pools are all bound as SceneObjectPool, so the type alone cannot pick one. The
  // inject-target tag selects the pool and the repository name keeps its rows apart from the
  // others; a new row kind needs its own tag and its own name.
  ToSceneObjectPool<StoreExtensionContentView>(k.Bind<GameFramework::SceneObjectPool>(),
                                               templates_.storeExtensionContent_)
      .CreatePoolRepository<GameUI::UIRepositoryRoot>("StoreExtensionContents")
      .SetPoolCapacity(kRowPoolCapacity)
      .OnPoolObjectActivation(
          [](const GameFramework::PoolObject& o) { o.As<StoreExtensionContentView>()->SetUp(); })
      .SetInjectTarget<StoreExtensionContentPoolTag>();
  // Apparel rows go under the Draw names here: the template field, the repository and the tag all
  // say Draw, while the pooled view is ApparelStoreContentView.
  ToSceneObjectPool<ApparelStoreContentView>(k.Bind<GameFramework::SceneObjectPool>(),
                                             templates_.drawStoreContent_)
      .CreatePoolRepository<GameUI::UIRepositoryRoot>("DrawStoreContents")
      .SetPoolCapacity(kRowPoolCapacity)
      .OnPoolObjectActivation(
          [](const GameFramework::PoolObject& o) { o.As<ApparelStoreContentView>()->SetUp(); })
      .SetInjectTarget<DrawStoreContentPoolTag>();
  // The page list and the buy dialog.
  ToTemplate(k.Bind<CompositeStoreContentView>(), templates_.coinPageContent_).InSingletonScope();
  // This template is made on the spot and is not a field of Templates, so SetTemplates does not
  // change the buy dialog.
  ToTemplate(k.Bind<IConfirmPurchaseDialogView>(), ConfirmPurchaseDialogViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IConfirmPurchaseDialogView& view) {
        // The binding is by interface, but the sound setter is called on the concrete dialog,
        // hence the cast. Another implementation of the interface yields null here and simply gets
        // no player.
        if (auto* dialog = dynamic_cast<ConfirmPurchaseDialogView*>(&view))
          dialog->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // From here on seven bindings share the type SpriteWareHouse. The tag on the target decides
  // which list is handed over, so each list needs a tag of its own.
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), templates_.selectTabButtonSprites_)
      .WhenTargetHas<SelectTagSpriteHouseTag>()
      .InSingletonScope();
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), templates_.unSelectTabButtonSprites_)
      .WhenTargetHas<UnSelectTagSpriteHouseTag>()
      .InSingletonScope();
  // The shop's picture lists, the payment icons shared by many screens.
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), templates_.storeContentSpriteWareHouse_)
      .WhenTargetHas<StoreContentSpriteWareHouse>()
      .InSingletonScope();
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), templates_.storePaymentSpriteWareHouse_)
      .WhenTargetHas<StorePaymentSpriteWareHouse>()
      .InSingletonScope();
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), templates_.purchaseSpriteWareHouse_)
      .WhenTargetHas<PurchaseSpriteWareHouse>()
      .InSingletonScope();
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), templates_.stackCoinSpriteWareHouse_)
      .WhenTargetHas<StackCoinSpriteWareHouse>()
      .InSingletonScope();
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), templates_.stackDiamondSpriteWareHouse_)
      .WhenTargetHas<StackDiamondSpriteWareHouse>()
      .InSingletonScope();
  // The shared tips, each one instance that the upper canvas places and features drive.
  ToSameTemplate(k.Bind<GameUI::SimpleTipView>(), templates_.itemInfoTipView_).InSingletonScope();
  // The interface repeats the template of the concrete view above, so that code asking by either
  // type reaches the one message box. Both lines must name the same template field.
  ToSameTemplate(k.Bind<GameUI::ISimpleTipView>(), templates_.itemInfoTipView_).InSingletonScope();
  // The purchase procedure and the replay of pending purchases both report through this presenter,
  // setting the title first and opening the box after it.
  k.Bind<GameUI::SimpleTipViewPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<GameUI::IItemQueryTipView>(), templates_.itemBuyingInquiryView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, GameUI::IItemQueryTipView& view) {
        // As with the buy dialog, only the concrete tip receives the player; a different
        // IItemQueryTipView is left as it is.
        if (auto* tip = dynamic_cast<ItemQueryTipView*>(&view))
          tip->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // The concrete type is bound here, so the callback gets the view itself and needs no cast.
  ToSameTemplate(k.Bind<GameUI::ItemExplanationTipView>(), templates_.itemExplanationTipView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, GameUI::ItemExplanationTipView& view) {
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // The interface side of the same pair, on the same template; the sound callback is attached to
  // the concrete binding only.
  ToSameTemplate(k.Bind<GameUI::IItemExplanationTipView>(), templates_.itemExplanationTipView_)
      .InSingletonScope();
  k.Bind<GameUI::ItemExplanationTipViewPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
