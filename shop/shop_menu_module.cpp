#include "shop/shop_menu_module.h"

#include "shop/goods_content_protocol_finder.h"

namespace GameLogic::IAPSystem {

void ShopMenuModule::Load() {
  auto& k = *kernel_;
  k.Bind<GetGoodsContentProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GoodsContentProtocolFinder>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
