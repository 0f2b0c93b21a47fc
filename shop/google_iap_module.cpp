#include "shop/google_iap_module.h"

#include "shop/iap_system_procedure.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/shop_queue_commands.h"

namespace GameLogic::IAPSystem {

void GoogleIAPModule::Load() {
  auto& k = *kernel_;
  k.Bind<StoreIAPView>().ToSelf().InSingletonScope();
  k.Bind<StoreIAPPresenter>().ToSelf().InSingletonScope();
  k.Bind<StoreIAPProductTable>().ToSelf().InSingletonScope();
  k.Bind<StoreIAPHandler>().ToSelf().InSingletonScope();
  k.Bind<RecoverPurchasedDisconnectHistoryConditionalTriggerCommand>().ToSelf().InSingletonScope();
  k.Bind<IAPSystemProcedure>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
