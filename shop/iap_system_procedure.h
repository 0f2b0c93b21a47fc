#pragma once
// The purchase procedure of the main loop: initialises the store with every product and sets up the diamond
// offer. It has no per-frame work.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/loop_base.h"

namespace GameLogic::IAPSystem {

class PurchaseDiamondTipHandler;
class StoreIAPPresenter;

class IAPSystemProcedure : public GameFramework::LoopBase {
 public:
  using Inject = Engine::DI::Deps<StoreIAPPresenter, PurchaseDiamondTipHandler>;
  IAPSystemProcedure(std::shared_ptr<StoreIAPPresenter> storeIAPPresenter,
                     std::shared_ptr<PurchaseDiamondTipHandler> purchaseDiamondTipHandler)
      : storeIAPPresenter_(std::move(storeIAPPresenter)),
        purchaseDiamondTipHandler_(std::move(purchaseDiamondTipHandler)) {}

 protected:
  void SetUpHook_() override;
  void UpdateHook_(float) override {}

 private:
  std::shared_ptr<StoreIAPPresenter> storeIAPPresenter_;
  std::shared_ptr<PurchaseDiamondTipHandler> purchaseDiamondTipHandler_;
};
ENGINE_DI_FACTORY_DECL(IAPSystemProcedure)

}  // namespace GameLogic::IAPSystem
