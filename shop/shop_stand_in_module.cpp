#include "shop/shop_stand_in_module.h"

#include "shop/additional_drawer_setter.h"
#include "shop/item_effect_presenters.h"

namespace GameLogic::IAPSystem {

void ShopStandInModule::Load() {
  auto& k = *kernel_;
  // What the award drawing reads of the shop's item.
  k.Bind<AdditionalDrawerSetter>().ToSelf().InSingletonScope();
  k.Bind<HotCheeseEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<ShinningFireworkEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<LuckCoinEffectPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
