/*
 * Fills the container with the objects behind the shop window: the page presenters, the window and
 * tab-bar presenters, the purchase and gift-pack handlers and the item bag. The four pages share
 * the INavigationContent interface and are told apart by the marker on the target that asks for
 * them. Every binding is a singleton, so the objects that take part in one purchase, or that read
 * and write the one bag, see the same state.
 */
#include "shop/shop_menu_module.h"

#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/gasha_pon_probability_tables_presenter.h"
#include "shop/gacha/gasha_pon_protocol_senders.h"
#include "shop/gacha/goods_id_drawer.h"
#include "shop/giftpacks/apparel_page.h"
#include "shop/giftpacks/gift_pack_page.h"
#include "shop/giftpacks/gift_pack_query_presenter.h"
#include "shop/giftpacks/select_pet_gift_pack_handler.h"
#include "shop/goods_content_protocol_finder.h"
#include "shop/items/item_info_bag_handler.h"
#include "shop/items/item_info_bag_ui_setter.h"
#include "shop/items/purchase_item_handler.h"
#include "shop/navigation_menu_presenter.h"
#include "shop/pages/store_pages.h"
#include "shop/shop_initializers.h"
#include "shop/store/goods_buyer_procedure_requester.h"
#include "shop/store/store_content_presenter.h"
#include "shop/store_item_query_presenter.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "ui/tips/item_tip_presenters.h"

namespace GameLogic::IAPSystem {

void ShopMenuModule::Load() {
  auto& k = *kernel_;
  // The pages first, each under its marker.
  k.Bind<INavigationContent>()
      .To<GiftPackPagePresenter>()
      .WhenTargetHas<GiftPackStorePage>()
      .InSingletonScope();
  // The marker says Draw and the presenter says Apparel: DrawStorePage is the tag under which the
  // apparel page is asked for.
  k.Bind<INavigationContent>().To<ApparelPagePresenter>().WhenTargetHas<DrawStorePage>().InSingletonScope();
  k.Bind<INavigationContent>().To<CoinPagePresenter>().WhenTargetHas<CoinStorePage>().InSingletonScope();
  k.Bind<INavigationContent>()
      .To<DiamondPagePresenter>()
      .WhenTargetHas<DiamondStorePage>()
      .InSingletonScope();
  // Bound to its own type but still under a tag, as is the tab-bar presenter below, so it answers
  // a target that carries the tag.
  k.Bind<StoreCompositePageContent>().ToSelf().WhenTargetHas<StoreMenuContentTag>().InSingletonScope();
  k.Bind<NavigationMenuPresenter>().ToSelf().WhenTargetHas<StoreMenuNavigationTag>().InSingletonScope();
  k.Bind<StoreMenuContentPresenter>().ToSelf().InSingletonScope();
  k.Bind<StoreContentSetter>().ToSelf().InSingletonScope();
  // The Coin and Diamond pages' rows and the purchase of a row.
  k.Bind<StoreContentPresenter>().ToSelf().InSingletonScope();
  // Must stay a singleton: it keeps the goods being bought and the caller's one-shot success
  // action until the server answers. With a second instance, an action registered on one would not
  // run for a purchase sent through the other.
  k.Bind<GoodsBuyerProcedureRequester>().ToSelf().InSingletonScope();
  k.Bind<StoreItemQueryPresenter>().ToSelf().InSingletonScope();
  k.Bind<ConfirmPurchaseDialogPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameUI::ItemQueryTipPresenter>().ToSelf().InSingletonScope();
  k.Bind<GetGoodsContentProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GoodsContentProtocolFinder>().ToSelf().InSingletonScope();
  // The gift-pack page, its purchases and the apparel page.
  k.Bind<StoreExtensionContentPresenter>().ToSelf().InSingletonScope();
  k.Bind<StoreExtensionContentParser>().ToSelf().InSingletonScope();
  k.Bind<StoreExtensionContentDisplayer>().ToSelf().InSingletonScope();
  k.Bind<StoreGiftPackItemConsumableHandler>().ToSelf().InSingletonScope();
  k.Bind<StoreGiftPackItemQueryPresenter>().ToSelf().InSingletonScope();
  k.Bind<SelectPetGiftPackHandler>().ToSelf().InSingletonScope();
  k.Bind<ApparelStoreContentPresenter>().ToSelf().InSingletonScope();
  k.Bind<ApparelStoreHandler>().ToSelf().InSingletonScope();
  k.Bind<ActionStack>().ToSelf().InSingletonScope();
  // The item bag and its rebuild from the server's counts.
  k.Bind<PlayerItemCountInitializer>().ToSelf().InSingletonScope();
  // PlayerItemCountInitializer takes this handler as a dependency; the single instance makes the
  // bag it rebuilds the same one the other features use.
  k.Bind<ItemInfoBagHandler>().ToSelf().InSingletonScope();
  // A used-up item's purchase from the bag.
  k.Bind<PurchaseItemHandler>().ToSelf().InSingletonScope();
  k.Bind<ItemInfoBagUISetter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
