/*
 * Sells apparel packs, from the page's rows to the refreshed bag, and keeps a small stack of
 * actions. ApparelStoreContentPresenter lists the packs on sale, waits for their goods contents,
 * draws the rows and passes a pressed pack with its apparel id to ApparelStoreHandler. The handler
 * checks the balance, lets the player choose a cat, asks for confirmation, pays and sends the
 * purchase, then refreshes bag and currencies. These steps run in callbacks and share item_,
 * apparelId_ and petId_, so each relies on the ones before it. ActionStack is separate from this
 * flow and runs stored callbacks newest first.
 */
#include "shop/giftpacks/apparel_page.h"

#include <fmt/format.h>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/hints/new_apparel_hints.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/store_commands.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/pet_info_finder.h"
#include "shop/giftpacks/gift_pack_page.h"
#include "shop/giftpacks/gift_pack_sprite_tables.h"
#include "shop/giftpacks/select_pet_gift_pack_handler.h"
#include "shop/goods_content_protocol_finder.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/store/store_row_texts.h"
#include "shop/store_item_query_presenter.h"
#include "shop/store_sprite_tags.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/store_extension_content_view.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/currency/currency_type.h"
#include "ui/network/pet_room_block.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameNetwork::GiftPackItem;
using GameUI::CurrencyType;

ApparelStoreHandler::ApparelStoreHandler(
    std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> petListCommand,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> pets,
    std::shared_ptr<GameUI::AllocationTipPresenter> allocationTip,
    std::shared_ptr<GameUI::PurchaseSpecifyTipPresenter> exchangeTip,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> apparels,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<GameUI::SpriteWareHouse> payments,
    std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updateApparelBag,
    std::shared_ptr<GameNetwork::PurchaseStorePetApparelGiftPackItemCommand> purchaseCommand,
    std::shared_ptr<GameNetwork::GetPetsWithSpecificApparelCommand> ownersCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTip,
    std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> apparelHints,
    std::shared_ptr<GameNetwork::IGetStoreGiftPackInfoProtocolHolder> giftPacks,
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHints,
    std::shared_ptr<ApparelSystem::ApparelTypeConverter> apparelTypeConverter,
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> currencies,
    std::shared_ptr<StoreIAPHandler> storeIAPHandler,
    std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory)
    : petListCommand_(std::move(petListCommand)),
      pets_(std::move(pets)),
      allocationTip_(std::move(allocationTip)),
      exchangeTip_(std::move(exchangeTip)),
      petRoomBlock_(std::move(petRoomBlock)),
      apparels_(std::move(apparels)),
      petInfoFinder_(std::move(petInfoFinder)),
      payments_(std::move(payments)),
      updateApparelBag_(std::move(updateApparelBag)),
      purchaseCommand_(std::move(purchaseCommand)),
      ownersCommand_(std::move(ownersCommand)),
      accountInfo_(std::move(accountInfo)),
      texts_(std::move(texts)),
      simpleTip_(std::move(simpleTip)),
      apparelHints_(std::move(apparelHints)),
      giftPacks_(std::move(giftPacks)),
      newApparelHints_(std::move(newApparelHints)),
      apparelTypeConverter_(std::move(apparelTypeConverter)),
      currencies_(std::move(currencies)),
      storeIAPHandler_(std::move(storeIAPHandler)),
      purchasedHistory_(std::move(purchasedHistory)) {}

// Compares the price with the matching balance, and an exact match is enough: a price of 300
// passes with 300 diamonds and fails with 299. Payment types not listed, real money among them,
// pass because there is no balance here to hold them against.
bool ApparelStoreHandler::CanPay_(const GiftPackItem& item) const {
  switch (static_cast<CurrencyType>(item.PaymentType)) {
    case CurrencyType::Coin:
      return item.Price <= static_cast<float>(accountInfo_->CurrentCredits);
    case CurrencyType::Diamond:
      return item.Price <= static_cast<float>(accountInfo_->CurrentDiamonds);
    case CurrencyType::Yarn:
      return item.Price <= static_cast<float>(accountInfo_->CurrentYarns);
    case CurrencyType::SilverVine:
      return item.Price <= static_cast<float>(accountInfo_->CurrentSilverVines);
    default:
      return true;
  }
}

// Starts a purchase. The pack and the apparel are stored first, because the cat choice, the
// confirmation and the request all read them later from the members.
void ApparelStoreHandler::OpenAllocationWithApparel(const GiftPackItem& item, int apparelId) {
  item_ = item;
  apparelId_ = apparelId;
  // Checked before any command is sent, so a player who cannot pay sees only the tip and never
  // gets to the cat choice.
  if (!CanPay_(item)) {
    simpleTip_->SetTitle(texts_->GetTextByKey("CreditIsNotSufficient"));
    simpleTip_->Open();
    return;
  }
  // Registered before Execute, so the end is not missed even if the command finishes at once. The
  // owners are asked for only after the cat list has arrived, because the choice is built from
  // both.
  petListEnd_ = petListCommand_->RegisterOnEndOfExecuted([this] {
    ownersAnswer_ = ownersCommand_->SendGetPetsWithSpecificApparelProtocol(
        accountInfo_->PlayerIdText(), apparelId_,
        [this](const std::shared_ptr<GameNetwork::GetPetsWithSpecificApparelResultPackage>& reply) {
          // Confirming the choice leads to Exchange_, which takes the chosen cat from petId_. The
          // block over the pet room is lifted only once this answer is in.
          OpenApparelCatChoice(*allocationTip_, *pets_, reply->Pets, petId_, [this] { Exchange_(); });
          petRoomBlock_->Hide();
        });
  });
  petListCommand_->Execute();
}

// Fills the confirmation with the apparel on the left and the chosen cat on the right, so petId_
// must be set by then. Nothing is paid until the confirm button calls Buy_.
void ApparelStoreHandler::Exchange_() {
  exchangeTip_->SetLeftItemStatus(apparels_->FindApparelDefine(apparelId_).apparelSprite, item_.Name);
  exchangeTip_->SetRightItemStatus(petInfoFinder_->FindSittingIcon(petId_), petInfoFinder_->FindName(petId_));
  exchangeTip_->SetConsumeAmountText(item_.Price);
  exchangeTip_->SetPaymentTypeSprite(payments_->GetSprite(item_.PaymentType));
  exchangeTip_->RegisterOnCancelButtonClickEvent([this] { exchangeTip_->OnClickCloseButtonEvent(); });
  exchangeTip_->RegisterOnConfirmButtonClickEvent([this] { Buy_(); });
  exchangeTip_->Open();
}

void ApparelStoreHandler::Buy_() {
  exchangeTip_->PlayOnClickConfirmButtonSound();
  // Game currencies need no store receipt, so their request goes out directly.
  if (item_.PaymentType != static_cast<int>(CurrencyType::USD)) {
    Send_("");
    return;
  }
  // A money pack is paid at the store as the gift-pack page's are, and kept pending until the server answers.
  const int giftId = item_.ID;
  // Copied at the click, so that the history entry names this pack and this cat even if another
  // choice changes the members while the store is at work.
  const int petId = petId_;
  storeIAPHandler_->PurchaseProduct(
      StoreIAPProductType::GiftPack, giftId, [this, giftId, petId](const std::string& receipt) {
        RecordPurchasedData entry;
        entry.purchaseType = static_cast<int>(RecordPurchasedType::PetApparelGiftPack);
        entry.goodsId = std::to_string(giftId);
        entry.petId = petId;
        // Written before the request is sent, so the receipt is already on record if no answer
        // comes.
        purchasedHistory_->RecordPurchasedProduct(entry, receipt);
        Send_(receipt);
      });
}

void ApparelStoreHandler::Send_(const std::string& payload) {
  // Worked out before sending, because item_ may belong to another pack by the time the answer
  // arrives.
  const bool paidWithMoney = item_.PaymentType == static_cast<int>(CurrencyType::USD);
  purchaseAnswer_ = purchaseCommand_->SendPurchaseStorePetApparelGiftPackItemPackage(
      accountInfo_->PlayerIdText(), item_.ID, petId_, payload,
      [this, paidWithMoney](
          const std::shared_ptr<GameNetwork::PurchaseStorePetApparelGiftPackItemResultPackage>& reply) {
        // The pending entry goes as soon as the server has answered, whether or not the answer
        // reports success. Purchases in game currency never made an entry, so for them the history
        // is left alone.
        if (paidWithMoney) purchasedHistory_->RemoveFirstPurchasedProduct();
        OnPurchased_(*reply);
      });
}

// After a success the refreshes run one after the other: first the cat's bag, then the currencies,
// then the new-apparel hint and the success tip. The player is therefore told of the purchase only
// when both are up to date. A failure shows its tip at once and refreshes nothing.
void ApparelStoreHandler::OnPurchased_(
    const GameNetwork::PurchaseStorePetApparelGiftPackItemResultPackage& reply) {
  if (reply.Result) {
    // The callbacks below can run after the members have moved on to another purchase, so they
    // work with copies.
    const int petId = petId_;
    const int apparelId = apparelId_;
    const int giftId = item_.ID;
    // The bag command has to know the cat before it is executed.
    updateApparelBag_->SetPetId(petId);
    bagEnd_ = updateApparelBag_->RegisterOnEndOfExecuted([this, petId, apparelId, giftId] {
      currencyEnd_ = currencies_->RegisterOnEndOfExecuted([this, petId, apparelId, giftId] {
        newApparelHints_->AddNewApparelInData(
            petId, static_cast<int>(apparelTypeConverter_->ConvertApparelIdToType(apparelId)), apparelId);
        apparelHints_->CheckPetRoomUIApparelHint();
        simpleTip_->SetTitle(FillFirstPlaceholder(texts_->GetTextByKey("PurchaseSuccess_1"),
                                                  giftPacks_->GetStoreItem(giftId).Name));
        simpleTip_->Open();
      });
      currencies_->Execute();
    });
    updateApparelBag_->Execute();
  } else {
    simpleTip_->SetTitle(texts_->GetTextByKey("PurchaseFailed"));
    simpleTip_->Open();
  }
  // Both dialogs close on success and on failure, right after the refresh is started and without
  // waiting for its end.
  exchangeTip_->Hide();
  allocationTip_->Hide();
}

ApparelStoreContentPresenter::ApparelStoreContentPresenter(
    std::shared_ptr<CompositeStoreContentView> view, std::shared_ptr<GameUI::SpriteWareHouse> payments,
    std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo,
    std::shared_ptr<StoreItemQueryPresenter> storeItemQueryPresenter,
    std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> explanation,
    std::shared_ptr<ApparelStoreHandler> apparelStoreHandler,
    std::shared_ptr<StoreGiftPackItemConsumableHandler> consumableHandler,
    std::shared_ptr<GetGoodsContentProtocolHolder> contents,
    std::shared_ptr<GoodsContentProtocolFinder> goodsContentFinder,
    std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountCommand> purchaseCountCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<PetApparelGiftPackSpriteSettingTable> pictures)
    : view_(std::move(view)),
      payments_(std::move(payments)),
      storeInfo_(std::move(storeInfo)),
      storeItemQueryPresenter_(std::move(storeItemQueryPresenter)),
      explanation_(std::move(explanation)),
      apparelStoreHandler_(std::move(apparelStoreHandler)),
      consumableHandler_(std::move(consumableHandler)),
      contents_(std::move(contents)),
      goodsContentFinder_(std::move(goodsContentFinder)),
      purchaseCountCommand_(std::move(purchaseCountCommand)),
      accountInfo_(std::move(accountInfo)),
      pictures_(std::move(pictures)) {}

// Prepares one row per pack at once, but fills the rows only when the search for the goods
// contents reports its end.
void ApparelStoreContentPresenter::ShowStoreOf() {
  packs_ = consumableHandler_->GetApparelPageOnSaleItems();
  view_->ProduceContents_(static_cast<int>(packs_.size()), view_->GetGiftRowHeight());
  // Drops the handles of the previous opening's rows, so that ShowRows_ starts with an empty list
  // and does not pile up button callbacks.
  rowSubscriptions_.clear();
  view_->SetSlogan(storeInfo_->GetStoreSlogan(storeEnum_));
  open_ = true;
  const int opening = ++opening_;
  // A row's picture is its apparel's, so the rows are drawn once the goods contents are known.
  finderSubscription_ = goodsContentFinder_->RegisterOnFindFinishedEvent([this, opening] {
    // Ignores a search that ends after the page was closed or opened again. If the page is opened
    // twice, the first callback holds 1 and the second 2; with opening_ at 2, only the second one
    // draws. Close does not change the counter, so open_ is needed as well.
    if (!open_ || opening != opening_) return;
    // The callback does nothing with the counts and the rows do not wait for them.
    countAnswer_ = purchaseCountCommand_->SendGetPlayerGiftPackPurchaseCountPackage(
        accountInfo_->PlayerIdText(),
        [](const std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountResultPackage>&) {});
    ShowRows_();
  });
  // Started last, with the callback already registered, so a search that ends at once still draws
  // the rows.
  goodsContentFinder_->FindGoodsContent(packs_);
}

// The first goods id of a pack stands for the whole pack. The result is null, with an error
// logged, when the pack lists no goods or the contents do not know that id, so callers have to
// check it.
const GameNetwork::GoodsContent* ApparelStoreContentPresenter::ContentOf_(const GiftPackItem& pack) const {
  const std::vector<int> goods = PackGoodsIds(pack);
  const GameNetwork::GoodsContent* content = goods.empty() ? nullptr : contents_->GetContent(goods.front());
  if (!content) {
    Logging::GameLogger::Log(
        Logging::LogLevelEnum::Error,
        fmt::format("Apparel pack {} has no known goods content: \"{}\"", pack.ID, pack.GoodsID));
  }
  return content;
}

void ApparelStoreContentPresenter::ShowRows_() {
  // Stops at the shorter of the two, so there is never an access past the packs or past the rows
  // the view really has.
  for (int i = 0; i < static_cast<int>(packs_.size()) && i < view_->Count(); ++i) {
    const GiftPackItem& pack = packs_[static_cast<std::size_t>(i)];
    StoreContentView& row = view_->GetByIndex(i);
    // The callbacks keep the index and not the pack, because packs_ is replaced at the next
    // opening and a reference into it would dangle.
    rowSubscriptions_.push_back(row.RegisterOnPressBuyButton([this, i] { Buy_(i); }));
    rowSubscriptions_.push_back(row.RegisterOpenStoreInfoAction([this, i] { Explain_(i); }));
    row.SetConsumedAmount(GiftPackPriceText(pack));
    row.SetItemAmount(pack.Name);
    row.SetPaymentSprite(payments_->GetSprite(pack.PaymentType));
    const GameNetwork::GoodsContent* content = ContentOf_(pack);
    // A pack without known content still gets its row, with an empty picture.
    row.SetStoreItemSprite(content ? pictures_->GetSprite(content->ItemID) : Engine::Sprite());
    row.SetDiscountAmount(pack);
    StoreExtensionContentViewStatus status;
    status.isButtonActive = true;
    view_->SetExtensionContentViewStatus(i, status);
    // Called inside the loop, so a page without packs does not open the view here.
    view_->Open();
  }
}

void ApparelStoreContentPresenter::Buy_(int index) {
  // The index comes from when the row was drawn, so it is checked against the packs held now.
  if (index >= static_cast<int>(packs_.size())) return;
  const GiftPackItem pack = packs_[static_cast<std::size_t>(index)];
  const GameNetwork::GoodsContent* content = ContentOf_(pack);
  // The apparel id comes from the content; without it there is nothing to offer a cat, and the
  // press has no effect.
  if (!content) return;
  apparelStoreHandler_->OpenAllocationWithApparel(pack, content->ItemID);
}

// Unlike Buy_, this goes on without known content: name and description come from the pack itself,
// and only the picture stays empty. Old contents are cleared before the new ones are set.
void ApparelStoreContentPresenter::Explain_(int index) {
  if (index >= static_cast<int>(packs_.size())) return;
  const GiftPackItem& pack = packs_[static_cast<std::size_t>(index)];
  const GameNetwork::GoodsContent* content = ContentOf_(pack);
  explanation_->ClearContents();
  explanation_->SetTitle(pack.Name);
  explanation_->SetDescription(pack.Description);
  explanation_->SetItemSprite(content ? pictures_->GetSprite(content->ItemID) : Engine::Sprite());
  explanation_->Show();
}

void ApparelStoreContentPresenter::Close() {
  // Makes a search that is still running draw nothing when it ends.
  open_ = false;
  view_->Hide();
  explanation_->Hide();
  storeItemQueryPresenter_->Close();
}

void ApparelPagePresenter::Open() { content_->ShowStoreOf(); }
void ApparelPagePresenter::Close() { content_->Close(); }

// The newest action goes to the front. Once the list is longer than maxCounts_, the oldest is
// dropped from the back before the new one is added. While isPoping_ is set, actions are ignored.
void ActionStack::AddAction(std::function<void()> action) {
  if (isPoping_) return;
  if (maxCounts_ < static_cast<int>(actions_.size())) actions_.pop_back();
  actions_.push_front(std::move(action));
}

// Runs the newest action and then removes it; an empty stack does nothing. The entry is erased
// through an iterator taken before the call, so an action that adds another in front does not
// cause the wrong one to be removed. The container's iterators must therefore stay valid when
// something is pushed to the front.
void ActionStack::PopFirstAction() {
  if (actions_.empty()) return;
  const auto first = actions_.begin();
  const std::function<void()> action = *first;
  action();
  actions_.erase(first);
}

// Runs up to two actions. With C, B and A stored, newest first, C runs while additions are
// ignored, then B runs with additions allowed again, so whatever B adds ends up in front of A.
// With a single action stored, the second call finds nothing to do.
void ActionStack::PopAction() {
  isPoping_ = true;
  PopFirstAction();
  isPoping_ = false;
  PopFirstAction();
  isPoping_ = false;
}

ENGINE_DI_FACTORY(ApparelStoreHandler)
ENGINE_DI_FACTORY(ApparelStoreContentPresenter)
ENGINE_DI_FACTORY(ApparelPagePresenter)
ENGINE_DI_FACTORY(ActionStack)

}  // namespace GameLogic::IAPSystem
