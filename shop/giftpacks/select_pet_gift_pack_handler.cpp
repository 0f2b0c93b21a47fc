/*
 * Sells a gift pack's apparel for one cat through a chain of callbacks: the owners reply opens the
 * cat choice, its confirm opens the exchange tip, that tip's confirm pays, and the purchase reply
 * updates the bag and shows the outcome. giftId_ and petId_ carry the choice from step to step,
 * and the later steps look the pack up again by giftId_. Packs priced in USD go through the store
 * first and send its receipt; others go straight to the server. The room block is up during both
 * server requests.
 */
#include "shop/giftpacks/select_pet_gift_pack_handler.h"

#include <fmt/format.h>

#include <exception>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/hints/new_apparel_hints.h"
#include "engine/container/factory.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/store_commands.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/pet_info_finder.h"
#include "shop/giftpacks/gift_pack_sprite_tables.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/store/store_row_texts.h"
#include "shop/store_sprite_tags.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/currency/currency_type.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/pet_room_block.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameUI::AllocationTipUIStatus;

// Owners are marked first, since the first choice and the button loop both go by the statuses.
// With cats 1, 2 and 3 and owners {1}, cat 1 is marked PetOwnedItem, cat 2 is chosen at once, and
// cats 2 and 3 get buttons. The button actions hold references to tip and chosenPetId, so both
// must outlive them; exchange is copied.
void OpenApparelCatChoice(GameUI::AllocationTipPresenter& tip,
                          const PetRoomSystem::GetPlayerPetListProtocolHolder& pets,
                          const std::vector<int>& owners, int& chosenPetId,
                          const std::function<void()>& exchange) {
  tip.InitializeAllPet();
  for (int owner : owners) {
    // Only the player's own cats have a status to change.
    if (pets.IsPlayerOwnedPet(owner)) tip.SetAllocationTipStatus(owner, AllocationTipUIStatus::PetOwnedItem);
  }
  const int first = tip.GetFirstOwnedPetId();
  // Zero counts as a cat id; a negative result means no cat is left to choose.
  if (first >= 0) {
    chosenPetId = first;
    tip.SelectedPet(first);
    tip.RegisterOnClickConfirmButton(exchange);
  } else {
    // chosenPetId keeps its old value here, so the confirm must not reach exchange, which would go
    // on with a cat chosen earlier.
    tip.RegisterOnClickConfirmButton([] {});
  }
  for (int petId : pets.GetActivationPetId()) {
    const AllocationTipUIStatus status = tip.GetPetStatus(petId);
    // The cat selected above needs a button too, so that the player can come back to it after
    // picking another.
    if (status != AllocationTipUIStatus::SelectedPet && status != AllocationTipUIStatus::OwnedPet) continue;
    tip.RegisterOnClickAllocationButton(petId, [&tip, &chosenPetId, petId, exchange] {
      chosenPetId = petId;
      tip.PlayOnClickAllocationButtonSound();
      tip.SelectedPet(petId);
      tip.RegisterOnClickConfirmButton(exchange);
    });
  }
  tip.RefreshAllocationUiStatus();
  tip.Show();
}

// For example, "10002-x-20002" gives 10002 and 20002, with x logged; order and duplicates are
// kept. The try sits inside the loop so that one bad piece does not cost the ids after it.
std::vector<int> ParseApparelIdList(const std::string& itemIdList) {
  std::vector<int> ids;
  // An empty list means no apparel rather than a broken id, so it returns before any piece could
  // be logged as an error.
  if (itemIdList.empty()) return ids;
  for (const std::string& piece : GameFramework::SplitAt(itemIdList, '-')) {
    try {
      ids.push_back(GameFramework::ParseIntCell(piece));
    } catch (const std::exception&) {
      Logging::GameLogger::Log(
          Logging::LogLevelEnum::Error,
          fmt::format("The apparel list \"{}\" holds \"{}\", which is no apparel id; it is left out.",
                      itemIdList, piece));
    }
  }
  return ids;
}

SelectPetGiftPackHandler::SelectPetGiftPackHandler(
    std::shared_ptr<GameUI::AllocationTipPresenter> allocationTip,
    std::shared_ptr<GameUI::PurchaseSpecifyTipPresenter> exchangeTip,
    std::shared_ptr<GameNetwork::GetPlayerGiftPackPetApparelCommand> ownersCommand,
    std::shared_ptr<GameNetwork::PurchaseStorePetApparelGiftPackItemCommand> purchaseCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTip,
    std::shared_ptr<GameNetwork::IGetStoreGiftPackInfoProtocolHolder> giftPacks,
    std::shared_ptr<GameUI::SpriteWareHouse> payments, std::shared_ptr<StoreIAPHandler> storeIAPHandler,
    std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> apparelHints,
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHints,
    std::shared_ptr<ApparelSystem::ApparelTypeConverter> apparelTypeConverter,
    std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updateApparelBag,
    std::shared_ptr<PetApparelGiftPackSpriteSettingTable> pictures,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> pets,
    std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnection,
    std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory)
    : allocationTip_(std::move(allocationTip)),
      exchangeTip_(std::move(exchangeTip)),
      ownersCommand_(std::move(ownersCommand)),
      purchaseCommand_(std::move(purchaseCommand)),
      accountInfo_(std::move(accountInfo)),
      texts_(std::move(texts)),
      petRoomBlock_(std::move(petRoomBlock)),
      simpleTip_(std::move(simpleTip)),
      giftPacks_(std::move(giftPacks)),
      payments_(std::move(payments)),
      storeIAPHandler_(std::move(storeIAPHandler)),
      apparelHints_(std::move(apparelHints)),
      newApparelHints_(std::move(newApparelHints)),
      apparelTypeConverter_(std::move(apparelTypeConverter)),
      updateApparelBag_(std::move(updateApparelBag)),
      pictures_(std::move(pictures)),
      petInfoFinder_(std::move(petInfoFinder)),
      pets_(std::move(pets)),
      networkConnection_(std::move(networkConnection)),
      purchasedHistory_(std::move(purchasedHistory)) {}

// The block goes up before the request and comes down only once the cat choice has been opened.
// giftId_ is set here because the exchange, payment and purchase steps all read it.
void SelectPetGiftPackHandler::OpenAllocationWithApparel(int giftId) {
  petRoomBlock_->Show();
  giftId_ = giftId;
  ownersAnswer_ = ownersCommand_->SendGetPlayerGiftPackPetApparelPackage(
      accountInfo_->PlayerIdText(), giftId,
      [this](const std::shared_ptr<GameNetwork::GetPlayerGiftPackPetApparelResultPackage>& reply) {
        // petId_ goes in by reference, so the tip's buttons write straight into this handler and
        // Exchange_ reads whichever cat is current when the confirm is clicked.
        OpenApparelCatChoice(*allocationTip_, *pets_, reply->Pets, petId_, [this] { Exchange_(); });
        petRoomBlock_->Hide();
      });
}

// Fills the tip from the stored gift and cat before opening it. An ImageID without an entry in
// pictures_ shows an empty compact sprite. Nothing is paid yet: the confirm leads on to Buy_, the
// cancel just closes the tip.
void SelectPetGiftPackHandler::Exchange_() {
  const GameNetwork::GiftPackItem pack = giftPacks_->GetStoreItem(giftId_);
  exchangeTip_->SetLeftItemStatus(pictures_->GetCompactSprite(pack.ImageID), pack.Name);
  exchangeTip_->SetRightItemStatus(petInfoFinder_->FindSittingIcon(petId_), petInfoFinder_->FindName(petId_));
  exchangeTip_->SetConsumeAmountText(pack.Price);
  exchangeTip_->SetPaymentTypeSprite(payments_->GetSprite(pack.PaymentType));
  exchangeTip_->RegisterOnCancelButtonClickEvent([this] { exchangeTip_->OnClickCloseButtonEvent(); });
  exchangeTip_->RegisterOnConfirmButtonClickEvent([this] { Buy_(); });
  exchangeTip_->Open();
}

// A USD pack reaches Send_ only from the store's callback, with the receipt as payload. Any other
// currency goes to Send_ at once, and its payload is the text to show if the server refuses.
void SelectPetGiftPackHandler::Buy_() {
  exchangeTip_->PlayOnClickConfirmButtonSound();
  const GameNetwork::GiftPackItem pack = giftPacks_->GetStoreItem(giftId_);
  if (pack.PaymentType != static_cast<int>(GameUI::CurrencyType::USD)) {
    Send_(texts_->GetTextByKey("CreditIsNotSufficientInteractive"));
    return;
  }
  // Copied before the payment starts, so the record names the gift and cat confirmed here even if
  // the members change meanwhile.
  const int giftId = giftId_;
  const int petId = petId_;
  storeIAPHandler_->PurchaseProduct(
      StoreIAPProductType::GiftPack, giftId, [this, giftId, petId](const std::string& receipt) {
        // Kept until the server answers, so that a lost answer is replayed at the next start.
        RecordPurchasedData entry;
        entry.purchaseType = static_cast<int>(RecordPurchasedType::PetApparelGiftPack);
        entry.goodsId = std::to_string(giftId);
        entry.petId = petId;
        // Written before the request goes out, because the reply callback in Send_ takes an entry
        // off this history.
        purchasedHistory_->RecordPurchasedProduct(entry, receipt);
        Send_(receipt);
      });
}

// The payload has two roles: it travels with the request, and for a pack not priced in USD it is
// also the refusal message. The callback copies it, since the caller's string may be gone when the
// reply arrives.
void SelectPetGiftPackHandler::Send_(const std::string& payload) {
  networkConnection_->HideConnectingPanel();
  petRoomBlock_->Show();
  // Worked out now and captured, so the reply is handled by the payment type the request was sent
  // with.
  const bool paidWithMoney =
      giftPacks_->GetStoreItem(giftId_).PaymentType == static_cast<int>(GameUI::CurrencyType::USD);
  purchaseAnswer_ = purchaseCommand_->SendPurchaseStorePetApparelGiftPackItemPackage(
      accountInfo_->PlayerIdText(), giftId_, petId_, payload,
      [this, paidWithMoney,
       payload](const std::shared_ptr<GameNetwork::PurchaseStorePetApparelGiftPackItemResultPackage>& reply) {
        // Done for a granted and a refused reply alike. Packs not priced in USD recorded nothing
        // in Buy_, so they must not remove an entry.
        if (paidWithMoney) purchasedHistory_->RemoveFirstPurchasedProduct();
        // A refused money purchase says so; its payload is the store's receipt, no message.
        OnPurchased_(*reply, paidWithMoney ? texts_->GetTextByKey("PurchaseFailed") : payload);
      });
}

// A refusal is shown at once, a success only when the bag update ends. Either way both purchase
// tips and the block are hidden here, without waiting for the bag.
void SelectPetGiftPackHandler::OnPurchased_(
    const GameNetwork::PurchaseStorePetApparelGiftPackItemResultPackage& reply, const std::string& refusal) {
  if (reply.Result) {
    purchasedApparelIds_ = GameFramework::SplitAt(reply.ItemIDList, '-');
    const std::vector<int> apparelIds = ParseApparelIdList(reply.ItemIDList);
    // Copies for the callback below, which may run after another gift or cat has been chosen.
    const int petId = petId_;
    const std::string name = giftPacks_->GetStoreItem(giftId_).Name;
    updateApparelBag_->SetPetId(petId);
    // Registered before Execute, so that an update ending at once is still noticed.
    bagEnd_ = updateApparelBag_->RegisterOnEndOfExecuted([this, apparelIds, petId, name] {
      for (int apparelId : apparelIds) {
        newApparelHints_->AddNewApparelInData(
            petId, static_cast<int>(apparelTypeConverter_->ConvertApparelIdToType(apparelId)), apparelId);
      }
      // Runs after the loop, so the check comes when all the new apparel has been added.
      apparelHints_->CheckPetRoomUIApparelHint();
      simpleTip_->SetTitle(FillFirstPlaceholder(texts_->GetTextByKey("PurchaseSuccess_1"), name));
      simpleTip_->Open();
    });
    updateApparelBag_->Execute();
  } else {
    simpleTip_->SetTitle(refusal);
    simpleTip_->Open();
  }
  exchangeTip_->Hide();
  allocationTip_->Hide();
  petRoomBlock_->Hide();
}

ENGINE_DI_FACTORY(SelectPetGiftPackHandler)

}  // namespace GameLogic::IAPSystem
