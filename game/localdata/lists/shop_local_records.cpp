/*
 * Binds the records of ShopLocalRecords in list order, leaving out those in leftOut.
 */
#include "game/localdata/local_record_binding_templates.h"
#include "shop/shop_record_list.h"

namespace GameFramework {

void BindShopLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameLogic::IAPSystem::ShopLocalRecords{});
}

}  // namespace GameFramework
