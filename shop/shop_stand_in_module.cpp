/*
 * Binds the presenters of three item effects to their own types as singletons, so everything that
 * asks for one shares it.
 */
#include "shop/shop_stand_in_module.h"

#include "shop/item_effect_presenters.h"

namespace GameLogic::IAPSystem {

void ShopStandInModule::Load() {
  auto& k = *kernel_;
  // The item effects' shows.
  k.Bind<HotCheeseEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<ShinningFireworkEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<LuckCoinEffectPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
