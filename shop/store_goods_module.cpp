/*
 * Registers the store's two setting tables and the purchase-limit services with the kernel, each
 * service as a singleton. The tables set on the module must be in place before Load, which passes
 * them on as they are then.
 */
#include "shop/store_goods_module.h"

#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/definitions/shop_asset_tables.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase_product_limiter.h"

namespace GameLogic::IAPSystem {

void BindPurchaseLimitSettingTable(Engine::DI::Kernel& kernel,
                                   std::shared_ptr<PurchaseLimitSettingTable> table) {
  BindShopAssetTable(kernel, std::move(table), kPurchaseLimitSettingFile, &ReadPurchaseLimitSettingTable);
}

void StoreGoodsModule::Load() {
  auto& k = *kernel_;
  BindDrawGoodsSettingTable(k, drawGoodsSettingTable_);
  BindPurchaseLimitSettingTable(k, purchaseLimitSettingTable_);
  k.Bind<PurchaseProductLimiter>().ToSelf().InSingletonScope();
  // A single holder, so a count lowered after a purchase is the one read by whoever else resolves
  // it from this kernel.
  k.Bind<IPurchaseProductLimitHolder>().To<PurchaseProductLimitHolder>().InSingletonScope();
  k.Bind<IPurchaseProductLimitLocalTxtReader>().To<PurchaseProductLimitLocalTxtReader>().InSingletonScope();
  k.Bind<PurchaseProductLimitTempReader>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
