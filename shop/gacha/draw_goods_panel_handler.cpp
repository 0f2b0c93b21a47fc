/*
 * Turns clicks on a gacha machine's draw buttons into purchases. SetGaShaPonState has to name the
 * machine first, since the click handlers use the stored id and kind. A single draw on a cat
 * machine is bought at once, while an apparel draw opens the pet choice, and the purchase follows
 * when its confirm button is clicked.
 */
#include "shop/gacha/draw_goods_panel_handler.h"

#include "engine/container/factory.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "shop/purchase_draw_store_performer.h"
#include "ui/allocation/allocation_tip_presenter.h"

namespace GameLogic::IAPSystem {

DrawGoodsPanelHandler::DrawGoodsPanelHandler(
    std::shared_ptr<PurchaseDrawStorePerformer> purchaseDrawStorePerformer,
    std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList)
    : purchaseDrawStorePerformer_(std::move(purchaseDrawStorePerformer)),
      allocationTipPresenter_(std::move(allocationTipPresenter)),
      petList_(std::move(petList)) {}

DrawGoodsPanelHandler::~DrawGoodsPanelHandler() = default;

void DrawGoodsPanelHandler::SetGaShaPonState(int drawGoodsId, GaShaPonType gaShaPonType) {
  drawGoodsId_ = drawGoodsId;
  gaShaPonType_ = gaShaPonType;
}

void DrawGoodsPanelHandler::OnClickOnceButtonEvent() {
  // True for kinds 1 and 3, as 1 | 2 and 3 | 2 are both 3, while 0 and 2 give 2. The pet choice is
  // skipped for them.
  if (IsPetMachine(gaShaPonType_))
    return purchaseDrawStorePerformer_->PurchasePetDrawGoods(drawGoodsId_, gaShaPonType_);
  // Stored before the choice opens, because the confirm action reads it later.
  drawTimesType_ = DrawTimesType::Once;
  OpenPetChoice_();
}

void DrawGoodsPanelHandler::OnClickTenTimesButtonEvent() {
  drawTimesType_ = DrawTimesType::TenTimes;
  OpenPetChoice_();
}

void DrawGoodsPanelHandler::OpenPetChoice_() {
  allocationTipPresenter_->InitializeAllPet();
  for (int petId : petList_->GetActivationPetId()) {
    // petId is captured by value so that each button keeps its own pet. The callbacks also hold a
    // plain this, so the handler has to outlive their use.
    allocationTipPresenter_->RegisterOnClickAllocationButton(petId, [this, petId] {
      selectedPetId_ = petId;
      allocationTipPresenter_->PlayOnClickAllocationButtonSound();
      allocationTipPresenter_->SelectedPet(petId);
    });
  }
  // Preselects a pet, so confirming without a click on any pet still has one to pass on.
  selectedPetId_ = allocationTipPresenter_->GetFirstOwnedPetId();
  allocationTipPresenter_->SelectedPet(selectedPetId_);
  allocationTipPresenter_->RegisterOnClickConfirmButton([this] {
    allocationTipPresenter_->PlayOnClickConfirmButtonSound();
    // The fields are read at the moment of confirming, so the pet clicked last is the one used.
    purchaseDrawStorePerformer_->PurchaseApparelDrawGoods(selectedPetId_, drawGoodsId_, drawTimesType_,
                                                          gaShaPonType_);
  });
  // Shown last, once the selection and the button actions are in place.
  allocationTipPresenter_->Show();
}

void DrawGoodsPanelHandler::OnUpdate(float deltaTime) { purchaseDrawStorePerformer_->OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(DrawGoodsPanelHandler)

}  // namespace GameLogic::IAPSystem
