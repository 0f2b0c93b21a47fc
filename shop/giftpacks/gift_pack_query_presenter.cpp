/*
 * Carries one gift pack from the confirm dialog to the refreshed local records. OpenItemDisplay
 * stores the pack and fills the dialog, Confirm_ checks the purchase count and gets a receipt for
 * money packs, Send_ asks the server, and OnPurchased_ and OnRefreshed_ handle what follows until
 * Finish_ closes the dialog. The steps are chained by callbacks that pass little along; they read
 * pack_, type_, reply_ and refreshedGiftId_ instead, so those must be set before the next step
 * starts. A failed count check or a refused purchase ends the chain early with a tip.
 */
#include "shop/giftpacks/gift_pack_query_presenter.h"

#include <fmt/format.h>

#include "achievements/consume_treasure_record_handler.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/container/factory.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility_queue_commands.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/store_commands.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_queue_commands.h"
#include "petslots/awardcredit/pet_award_credit_initializers.h"
#include "shop/giftpacks/gift_pack_page.h"
#include "shop/goods_content_protocol_finder.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/shop_initializers.h"
#include "shop/store/store_row_texts.h"
#include "shop/store_sprite_tags.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "ui/currency/currency_type.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/pet_room_block.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameNetwork::GiftPackItem;
using GameNetwork::GiftPackType;
using GameNetwork::PurchaseGoodsType;

namespace {

// Splits the two payment routes: a USD pack needs a store receipt before the server request, while
// a pack in any other currency is measured against the diamond balance and sent directly.
bool PaidWithMoney(const GiftPackItem& pack) {
  return pack.PaymentType == static_cast<int>(GameUI::CurrencyType::USD);
}

}  // namespace

// Packs the injected pointers into Dependencies and delegates to the other constructor. The braces
// fill the struct by position, so a new dependency has to take the same place in Inject, in this
// parameter list, in the braces and in the struct.
StoreGiftPackItemQueryPresenter::StoreGiftPackItemQueryPresenter(
    std::shared_ptr<ConfirmPurchaseDialogPresenter> dialog,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTip,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameNetwork::IGetStoreGiftPackInfoProtocolHolder> giftPacks,
    std::shared_ptr<GetGoodsContentProtocolHolder> contents,
    std::shared_ptr<GameUI::SpriteWareHouse> payments,
    std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> facilities,
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> apparels,
    std::shared_ptr<StoreGiftPackItemConsumableHandler> consumableHandler,
    std::shared_ptr<StoreIAPHandler> storeIAPHandler,
    std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory,
    std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnection,
    std::shared_ptr<GameNetwork::PurchaseStoreGiftPackItemCommand> purchaseCommand,
    std::shared_ptr<AchievementSystem::ConsumeTreasureRecordHandler> consumeTreasureRecord,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand> ownedFacilities,
    std::shared_ptr<PetRoomSystem::GetPlayerOwnedBGObjectInfoQueueCommand> ownedBackgrounds,
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> currencies,
    std::shared_ptr<GameNetwork::GetPlayerItemCountQueueCommand> itemCounts,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> petList,
    std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> facilityBag,
    std::shared_ptr<PetRoomSystem::PlayerOwnedBgObjectInfoInitializer> backgroundBag,
    std::shared_ptr<PlayerItemCountInitializer> itemBag,
    std::shared_ptr<PetSlotSystem::PetAwardCreditStatusInitializer> petAwardCredit,
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHints,
    std::shared_ptr<ApparelSystem::IPetApparelInfoTempHolder> wornApparels,
    std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountCommand> purchaseCountCommand,
    std::shared_ptr<CompositeStoreContentView> view)
    : StoreGiftPackItemQueryPresenter(Dependencies{std::move(dialog),
                                                   std::move(simpleTip),
                                                   std::move(texts),
                                                   std::move(accountInfo),
                                                   std::move(giftPacks),
                                                   std::move(contents),
                                                   std::move(payments),
                                                   std::move(facilities),
                                                   std::move(apparels),
                                                   std::move(consumableHandler),
                                                   std::move(storeIAPHandler),
                                                   std::move(purchasedHistory),
                                                   std::move(networkConnection),
                                                   std::move(purchaseCommand),
                                                   std::move(consumeTreasureRecord),
                                                   std::move(petRoomBlock),
                                                   std::move(ownedFacilities),
                                                   std::move(ownedBackgrounds),
                                                   std::move(currencies),
                                                   std::move(itemCounts),
                                                   std::move(petList),
                                                   std::move(facilityBag),
                                                   std::move(backgroundBag),
                                                   std::move(itemBag),
                                                   std::move(petAwardCredit),
                                                   std::move(newApparelHints),
                                                   std::move(wornApparels),
                                                   std::move(purchaseCountCommand),
                                                   std::move(view)}) {}

void StoreGiftPackItemQueryPresenter::OpenItemDisplay(const GiftPackItem& pack, GiftPackType type) {
  // Copied before the balance check because confirming happens later and reads pack_, not the
  // argument; Entry_ also uses its id when logging.
  pack_ = pack;
  type_ = type;
  // Compares with the locally known balance. A price equal to it passes: with 100 diamonds a pack
  // at 100 opens the dialog and one at 101 ends with the tip.
  if (!PaidWithMoney(pack) && pack.Price > static_cast<float>(d_.accountInfo->CurrentDiamonds)) {
    d_.simpleTip->SetTitle(d_.texts->GetTextByKey("CreditIsNotSufficient"));
    d_.simpleTip->Open();
    return;
  }
  // Builds the entries in the order of the ids. Goods text "12-x-15" yields the ids 12 and 15,
  // hence two entries; an id without known content still gets one.
  std::vector<ConfirmPurchaseDialogContentDefine> entries;
  for (int goodsId : PackGoodsIds(pack)) entries.push_back(Entry_(goodsId));
  d_.dialog->BuildContent(entries);
  // Captures only this, so the button buys whatever pack_ holds at the moment it is pressed.
  d_.dialog->RegisterOnClickConfirmButton([this] { Confirm_(); });
  d_.dialog->SetCurrencySprite(d_.payments->GetSprite(pack.PaymentType));
  // Diamond prices are rounded to a whole number, so 120.0 shows as "120"; other prices keep their
  // decimals, so 4.99 shows as "4.99".
  d_.dialog->SetCurrencyAmount(pack.PaymentType == static_cast<int>(GameUI::CurrencyType::Diamond)
                                   ? fmt::format("{:.0f}", pack.Price)
                                   : fmt::format("{}", pack.Price));
  d_.dialog->SetTitle(pack.Name);
  d_.dialog->Show();
}

// Turns one goods id into a dialog entry. The "0" set first is what remains when the content is
// unknown or its type has no case below.
ConfirmPurchaseDialogContentDefine StoreGiftPackItemQueryPresenter::Entry_(int goodsId) const {
  ConfirmPurchaseDialogContentDefine entry;
  entry.ItemDescription = "0";
  const GameNetwork::GoodsContent* content = d_.contents->GetContent(goodsId);
  // Unknown goods are logged with the pack's id and shown as a bare entry, so one missing content
  // does not keep the dialog from opening.
  if (!content) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("Gift pack {}: goods {} has no known content", pack_.ID, goodsId));
    return entry;
  }
  switch (static_cast<PurchaseGoodsType>(content->Type)) {
    case PurchaseGoodsType::GoodsDiamond:
    case PurchaseGoodsType::GoodsCredit:
    case PurchaseGoodsType::GoodsYarn:
    case PurchaseGoodsType::GoodsVine:
      // The payment icons of diamonds, coins, yarn and silver vine follow the money's.
      entry.ItemSprite = d_.payments->GetSprite(content->Type + 1);
      entry.ItemDescription = std::to_string(content->Number);
      break;
    case PurchaseGoodsType::GoodsFacility:
      entry.ItemSprite = d_.facilities->GetSprite(content->ItemID);
      entry.ItemDescription = std::to_string(content->Number);
      break;
    case PurchaseGoodsType::GoodsApparel:
      entry.ItemSprite = d_.apparels->FindApparelDefine(content->ItemID).apparelSprite;
      entry.ItemDescription = std::to_string(content->Number);
      break;
    // Types without a case, GoodsPet among them, keep the entry's initial sprite and the "0" text.
    default:
      break;
  }
  return entry;
}

// Touches the dialog only; the stored pack and the subscriptions of a purchase under way stay as
// they are.
void StoreGiftPackItemQueryPresenter::Close() { d_.dialog->Hide(); }

// Asks for the purchase count again at confirm time, so a pack that left the sale or ran out while
// the dialog was open is stopped before any payment starts.
void StoreGiftPackItemQueryPresenter::Confirm_() {
  d_.consumableHandler->CheckGiftPackConsumable(
      [this](bool consumable) {
        if (!consumable) {
          d_.dialog->Hide();
          d_.simpleTip->SetTitle("Gift package is not enough");
          d_.simpleTip->Open();
          return;
        }
        // No store payment is involved here, so the purchase request goes out at once.
        if (!PaidWithMoney(pack_)) {
          Send_("");
          return;
        }
        d_.storeIAPHandler->PurchaseProduct(
            StoreIAPProductType::GiftPack, pack_.ID, [this](const std::string& receipt) {
              // The pending entry is recorded before the request is sent. If no answer arrives,
              // the record of the paid purchase is still there; OnPurchased_ removes an entry once
              // the server has replied.
              RecordPurchasedData entry;
              entry.purchaseType = static_cast<int>(RecordPurchasedType::GiftPack);
              entry.goodsId = std::to_string(pack_.ID);
              d_.purchasedHistory->RecordPurchasedProduct(entry, receipt);
              // The store's part is over once the receipt is here, so its connecting panel goes
              // before the server request starts.
              d_.networkConnection->HideConnectingPanel();
              Send_(receipt);
            });
      },
      pack_.ID);
}

// Both payment routes meet here. The pack's id comes from pack_, and the subscription is kept in
// purchaseAnswer_, where a later send replaces it.
void StoreGiftPackItemQueryPresenter::Send_(const std::string& payload) {
  purchaseAnswer_ = d_.purchaseCommand->SendPurchaseStoreGiftPackItemPackage(
      d_.accountInfo->PlayerIdText(), pack_.ID, payload,
      [this](const std::shared_ptr<GameNetwork::PurchaseStoreGiftPackItemResultPackage>& reply) {
        OnPurchased_(*reply);
      });
}

void StoreGiftPackItemQueryPresenter::OnPurchased_(
    const GameNetwork::PurchaseStoreGiftPackItemResultPackage& reply) {
  // Kept as a copy because OnRefreshed_ reads the goods list in a later callback, when this
  // reference may no longer be valid.
  reply_ = reply;
  // Runs ahead of the result check: the server has answered, so the pending entry is dropped
  // whatever the result.
  if (PaidWithMoney(pack_)) d_.purchasedHistory->RemoveFirstPurchasedProduct();
  if (!reply.Result) {
    d_.dialog->Hide();
    d_.simpleTip->SetTitle("Purchase error.");
    d_.simpleTip->Open();
    return;
  }
  // Counts the price as spent diamonds, cut to an integer: 120.0 adds 120. Money purchases add
  // nothing.
  if (!PaidWithMoney(pack_)) d_.consumeTreasureRecord->IncreaseConsumedDiamond(static_cast<int>(pack_.Price));
  // Set only after a successful reply and kept apart from pack_, which the next OpenItemDisplay
  // overwrites while the count refresh still has to find the bought pack.
  refreshedGiftId_ = pack_.ID;
  // Stays up during the refresh; Finish_ is the only place here that hides it again.
  d_.petRoomBlock->Show();
  sequence_.AppendRequestCommand(d_.ownedFacilities);
  sequence_.AppendRequestCommand(d_.ownedBackgrounds);
  sequence_.AppendRequestCommand(d_.currencies);
  sequence_.AppendRequestCommand(d_.itemCounts);
  sequence_.AppendRequestCommand(d_.petList);
  // Registered before Request, so the end event has its handler even if the sequence should finish
  // at once.
  sequenceEnd_ = sequence_.RegisterOnEndEvent([this] { OnRefreshed_(); });
  sequence_.Request();

  d_.simpleTip->SetTitle(FillFirstPlaceholder(d_.texts->GetTextByKey("PurchaseSuccess_1"), pack_.Name));
  if (type_ == GiftPackType::Pet) {
    // Only a reply that gave the cat leaves the shop for it; any other just closes the tip.
    for (const auto& content : reply_.GoodsContentList) {
      if (content.Type != static_cast<int>(PurchaseGoodsType::GoodsPet)) continue;
      // The first cat in the list decides. Its id is copied into the callback because reply_ may
      // hold another purchase by the time the tip closes, whereas onLeaveShop_ is looked up at
      // that moment and so follows a later registration.
      const int petId = content.ItemID;
      tipClose_ = d_.simpleTip->RegisterOnClose([this, petId] { onLeaveShop_(petId); });
      break;
    }
  }
  // Opened from here rather than from OnRefreshed_, so the success message does not depend on the
  // refresh having ended.
  d_.simpleTip->Open();
}

// Runs when the queued requests have ended, which is why the bags are initialized here and not
// straight after the purchase reply.
void StoreGiftPackItemQueryPresenter::OnRefreshed_() {
  d_.facilityBag->InitializePlayerOwnedFacilityInfo();
  d_.backgroundBag->InitializePlayerOwnedBgObjectInfo();
  d_.itemBag->InitializePlayerItemCount();
  const auto& contents = reply_.GoodsContentList;
  // The cat's local records are added only when the reply holds exactly one content and it is a
  // cat. Testing the size first also keeps front() off an empty list.
  if (contents.size() == 1 && contents.front().Type == static_cast<int>(PurchaseGoodsType::GoodsPet)) {
    const int petId = contents.front().ItemID;
    d_.petAwardCredit->IncreasePetAwardCreditStatusData(petId);
    d_.newApparelHints->AddNewPet(petId);
    d_.wornApparels->AddPet(petId);
  }
  // Without a limit there is no purchases-left figure to update, so the count request is skipped
  // and the refresh ends here.
  if (!IsPurchaseLimit()) {
    Finish_();
    return;
  }
  countAnswer_ = d_.purchaseCountCommand->SendGetPlayerGiftPackPurchaseCountPackage(
      d_.accountInfo->PlayerIdText(),
      [this](const std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountResultPackage>& counts) {
        const std::vector<GiftPackItem> onSale = d_.consumableHandler->GetPackOnSaleItems();
        // The position in the on-sale list is taken as the row number. With packs 7, 9 and 12 on
        // sale and 12 just bought, i is 2, and the row is redrawn only if the view has at least
        // three rows.
        for (int i = 0; i < static_cast<int>(onSale.size()); ++i) {
          if (onSale[static_cast<std::size_t>(i)].ID != refreshedGiftId_) continue;
          // The page's rows were drawn when it opened; a row that is not there is left alone.
          if (i < d_.view->Count())
            d_.consumableHandler->SetCompositeStoreExtensionContent(onSale, i, *counts);
          break;
        }
        // Reached even when the bought pack is no longer on sale; otherwise the block would stay
        // over the page.
        Finish_();
      });
}

// Common end of both ways through OnRefreshed_; it undoes the Show made in OnPurchased_.
void StoreGiftPackItemQueryPresenter::Finish_() {
  d_.petRoomBlock->Hide();
  d_.dialog->Hide();
}

// Looks up refreshedGiftId_ instead of pack_, so opening another pack's dialog does not change the
// answer. A limit of 3 gives true, 0 gives false.
bool StoreGiftPackItemQueryPresenter::IsPurchaseLimit() const {
  return d_.giftPacks->GetStoreItem(refreshedGiftId_).PurchaseLimit != 0;
}

ENGINE_DI_FACTORY(StoreGiftPackItemQueryPresenter)

}  // namespace GameLogic::IAPSystem
