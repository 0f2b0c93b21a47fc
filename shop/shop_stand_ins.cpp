/*
 * Defines the container factories for the three effect presenters that ShopStandInModule binds.
 */
#include "engine/container/factory.h"
#include "shop/item_effect_presenters.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(HotCheeseEffectPresenter)
ENGINE_DI_FACTORY(ShinningFireworkEffectPresenter)
ENGINE_DI_FACTORY(LuckCoinEffectPresenter)

}  // namespace GameLogic::IAPSystem
