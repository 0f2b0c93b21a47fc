#include "shop/store_goods_module.h"

#include "framework/application_folders.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase_product_limiter.h"

namespace GameLogic::IAPSystem {

void BindPurchaseLimitSettingTable(Engine::DI::Kernel& kernel,
                                   std::shared_ptr<PurchaseLimitSettingTable> table) {
  if (table) {
    kernel.Bind<PurchaseLimitSettingTable>().ToConstant(std::move(table));
    return;
  }
  kernel.Bind<PurchaseLimitSettingTable>()
      .ToMethod([](Engine::DI::Context& context) {
        const auto folders = context.GetKernel().Get<GameFramework::ApplicationFolders>();
        return std::make_shared<PurchaseLimitSettingTable>(
            ReadPurchaseLimitSettingTable(folders->assetPath + kPurchaseLimitSettingFile));
      })
      .InSingletonScope();
}

void StoreGoodsModule::Load() {
  auto& k = *kernel_;
  k.Bind<DrawGoodsSettingTable>().ToSelf().InSingletonScope();
  BindPurchaseLimitSettingTable(k, purchaseLimitSettingTable_);
  k.Bind<PurchaseProductLimiter>().ToSelf().InSingletonScope();
  k.Bind<IPurchaseProductLimitHolder>().To<PurchaseProductLimitHolder>().InSingletonScope();
  k.Bind<IPurchaseProductLimitLocalTxtReader>().To<PurchaseProductLimitLocalTxtReader>().InSingletonScope();
  k.Bind<PurchaseProductLimitTempReader>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
