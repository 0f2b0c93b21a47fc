/*
 * Forwards the loop's set-up hook to two injected objects, the store's presenter first and the
 * diamond tip's handler second.
 */
#include "shop/iap_system_procedure.h"

#include "engine/container/factory.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase_diamond_tip_handler.h"

namespace GameLogic::IAPSystem {

void IAPSystemProcedure::SetUpHook_() {
  storeIAPPresenter_->SetUp();
  purchaseDiamondTipHandler_->SetUp();
}

ENGINE_DI_FACTORY(IAPSystemProcedure)

}  // namespace GameLogic::IAPSystem
