#include "shop/shop_stand_in_module.h"

#include "framework/templates/template_binding.h"
#include "shop/additional_drawer_setter.h"
#include "shop/gasha_pon_room_services.h"
#include "shop/item_effect_presenters.h"
#include "shop/purchase_draw_store_performer.h"
#include "shop/views/gasha_pon_stand_in_views.h"
#include "shop/views/shop_stand_ins.h"

namespace GameLogic::IAPSystem {

void ShopStandInModule::Load() {
  auto& k = *kernel_;
  // The free draws other features award; its real flow is not built yet.
  k.Bind<PurchaseDrawStorePerformer>().ToSelf().InSingletonScope();
  // What the award drawing reads of the shop's item.
  k.Bind<AdditionalDrawerSetter>().ToSelf().InSingletonScope();
  k.Bind<HotCheeseEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<ShinningFireworkEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<LuckCoinEffectPresenter>().ToSelf().InSingletonScope();
  // The gacha room as the pet room sets it up and opens it, and its panels.
  k.Bind<GaShaPonSetter>().ToSelf().InSingletonScope();
  k.Bind<GaShaPonFacade>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<GaShaPonRoomView>(), GaShaPonRoomViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<DiamondDrawApparelPanelView>(), DiamondDrawApparelPanelViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<DiamondDrawPetPanelView>(), DiamondDrawPetPanelViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<YarnDrawApparelPanelView>(), YarnDrawApparelPanelViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<YarnDrawPetPanelView>(), YarnDrawPetPanelViewTemplate()).InSingletonScope();
  // The store's views and dialogs.
  ToTemplate(k.Bind<IDrawApparelResultView>(), DrawApparelResultViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<IDrawUnboxView>(), DrawUnboxViewTemplate()).InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
