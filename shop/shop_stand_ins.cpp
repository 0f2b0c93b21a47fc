#include "engine/container/factory.h"
#include "shop/additional_drawer_setter.h"
#include "shop/item_bag_stand_ins.h"
#include "shop/item_effect_presenters.h"
#include "shop/item_with_round_presenter.h"
#include "shop/items_status_handler.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(AdditionalDrawerSetter)
ENGINE_DI_FACTORY(ItemsStatusHandler)
ENGINE_DI_FACTORY(ItemEffectExecutionHandler)
ENGINE_DI_FACTORY(HotCheeseEffectPresenter)
ENGINE_DI_FACTORY(ShinningFireworkEffectPresenter)
ENGINE_DI_FACTORY(LuckCoinEffectPresenter)
ENGINE_DI_FACTORY(ItemInfoBagUISetter)

}  // namespace GameLogic::IAPSystem
