#include "shop/draw_goods_setting_table.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(DrawGoodsSettingTable)

}  // namespace GameLogic::IAPSystem
