#pragma once
// The machines' draw buttons: a cat machine buys at once, an apparel machine first asks which cat gets
// the apparel (the allocation tip) and buys on its confirm.
#include <memory>

#include "engine/container/deps.h"
#include "shop/draw_goods_setting_table.h"

namespace GameUI {
class AllocationTipPresenter;
}
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
}

namespace GameLogic::IAPSystem {

class PurchaseDrawStorePerformer;

class DrawGoodsPanelHandler {
 public:
  using Inject = Engine::DI::Deps<PurchaseDrawStorePerformer, GameUI::AllocationTipPresenter,
                                  PetRoomSystem::GetPlayerPetListProtocolHolder>;
  DrawGoodsPanelHandler(std::shared_ptr<PurchaseDrawStorePerformer> purchaseDrawStorePerformer,
                        std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
                        std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList);
  virtual ~DrawGoodsPanelHandler();
  // The machine the next click is for.
  virtual void SetGaShaPonState(int drawGoodsId, GaShaPonType gaShaPonType);
  // A cat machine buys one draw; an apparel machine asks for the cat of one draw.
  virtual void OnClickOnceButtonEvent();
  // Asks for the cat of a ten-draw.
  virtual void OnClickTenTimesButtonEvent();
  virtual void OnUpdate(float deltaTime);

 private:
  void OpenPetChoice_();

  std::shared_ptr<PurchaseDrawStorePerformer> purchaseDrawStorePerformer_;
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  DrawTimesType drawTimesType_ = DrawTimesType::Once;
  int drawGoodsId_ = 0;
  int selectedPetId_ = 0;
  GaShaPonType gaShaPonType_ = GaShaPonType::DiamondDrawApparel;
};
ENGINE_DI_FACTORY_DECL(DrawGoodsPanelHandler)

}  // namespace GameLogic::IAPSystem
