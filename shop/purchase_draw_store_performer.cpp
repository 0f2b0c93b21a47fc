/*
 * Records an apparel draw with its four arguments, both enums as numbers, and reports it finished
 * within the same call.
 */
#include "shop/purchase_draw_store_performer.h"

#include "engine/container/factory.h"
#include "ui/allocation/allocation_tip_presenter.h"

namespace GameLogic::IAPSystem {

void PurchaseDrawStorePerformer::DrawApparel(int petId, int drawGoodsId, DrawTimesType drawTimesType,
                                             GaShaPonType gaShaPonType) {
  Record_(fmt::format("DrawApparel({},{},{},{})", petId, drawGoodsId, static_cast<int>(drawTimesType),
                      static_cast<int>(gaShaPonType)));
  // Hiding comes first, so a finished action that opens the allocation tip again leaves it open.
  allocationTipPresenter_->Hide();
  onProtocolSendFinished_();
}

ENGINE_DI_FACTORY(PurchaseDrawStorePerformer)

}  // namespace GameLogic::IAPSystem
