#include "engine/container/factory.h"
#include "shop/additional_drawer_setter.h"
#include "shop/item_bag_stand_ins.h"
#include "shop/purchase_check_tip_presenter.h"
#include "shop/purchase_diamond_tip_handler.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(AdditionalDrawerSetter)
ENGINE_DI_FACTORY(PurchaseCheckTipPresenter)
ENGINE_DI_FACTORY(PurchaseDiamondTipHandler)
ENGINE_DI_FACTORY(ItemInfoBagUISetter)

}  // namespace GameLogic::IAPSystem
