/*
 * Decides which gift packs are on sale, draws one row for each on the gift-pack page, keeps the
 * time left up to date and hands a press on buy to the flow for that pack type. Opening the page
 * is a chain: the packs are copied, their goods contents are searched, the player's purchase
 * counts are asked for, and only then are rows drawn. A row is known by its index in packs_, so
 * that list, the rows and the displayer's copy must keep the same order. Sale dates are judged
 * against server time.
 */
#include "shop/giftpacks/gift_pack_page.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>

#include "engine/container/factory.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/store_commands.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_clock.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/texts/remain_time_former.h"
#include "shop/giftpacks/gift_pack_query_presenter.h"
#include "shop/giftpacks/gift_pack_sprite_tables.h"
#include "shop/giftpacks/select_pet_gift_pack_handler.h"
#include "shop/goods_content_protocol_finder.h"
#include "shop/store_sprite_tags.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/store_extension_content_view.h"
#include "ui/currency/currency_type.h"
#include "ui/network/pet_room_block.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameNetwork::GiftPackItem;
using GameNetwork::GiftPackType;

namespace {

// Added to each end date in this file, so that the last day counts in full: an end read as
// midnight at the start of 5 March lasts until midnight at the start of 6 March. The sale checks
// and the remaining-time texts must agree on this, or a row could show time left for a pack
// already off sale.
constexpr auto kOneDay = std::chrono::days(1);

// Negative when to lies before from. The cast cuts towards zero, so a gap of less than a second
// counts as 0 in either direction.
long long SecondsBetween(GameFramework::DateTime from, GameFramework::DateTime to) {
  return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

}  // namespace

// Unreadable pieces vanish from the result, so "12-x-7" gives 12 and 7, and a position in the
// result need not match the position in the text. The result can be empty; check before taking the
// first ID.
std::vector<int> PackGoodsIds(const GiftPackItem& pack) {
  std::vector<int> ids;
  for (const std::string& piece : GameFramework::SplitAt(pack.GoodsID, '-')) {
    try {
      ids.push_back(GameFramework::ParseIntCell(piece));
    } catch (const std::exception&) {
      // The goods-content search logs the broken text once; here the piece is only left out.
    }
  }
  return ids;
}

// Only USD keeps its cents: 5 becomes "5.00". In other currencies the cast drops the fraction
// without rounding, so 120.9 becomes "120".
std::string GiftPackPriceText(const GiftPackItem& pack) {
  if (pack.PaymentType == static_cast<int>(GameUI::CurrencyType::USD))
    return fmt::format("{:.2f}", pack.Price);
  return std::to_string(static_cast<int>(pack.Price));
}

StoreExtensionContentParser::StoreExtensionContentParser(
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> clock,
    std::shared_ptr<PetRoomSystem::RemainTimeFormer> remainTimeFormer,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser)
    : clock_(std::move(clock)),
      remainTimeFormer_(std::move(remainTimeFormer)),
      dateTimeParser_(std::move(dateTimeParser)) {}

// Works in whole seconds: at least one must have passed since the start and at least one must be
// left before the end. Packs without a limited period skip the date texts altogether, so theirs
// may be empty.
std::vector<GiftPackItem> StoreExtensionContentParser::CalculateActivePackItems(
    const std::vector<GiftPackItem>& packs) const {
  // Read once, so that the whole list is judged at the same moment.
  const GameFramework::DateTime now = clock_->GetAccuracyServerTime();
  std::vector<GiftPackItem> active;
  for (const auto& pack : packs) {
    if (!pack.LimitedPeriod) {
      active.push_back(pack);
      continue;
    }
    // The try sits inside the loop so that one pack with a broken date is logged and left out
    // while the others are still judged.
    try {
      const auto start = dateTimeParser_->ConvertTextToDateTime(pack.StartDate);
      const auto end = dateTimeParser_->ConvertTextToDateTime(pack.EndDate) + kOneDay;
      if (SecondsBetween(start, now) >= 1 && SecondsBetween(now, end) >= 1) active.push_back(pack);
    } catch (const std::exception& error) {
      Logging::GameLogger::Log(
          Logging::LogLevelEnum::Error,
          fmt::format("Gift pack {} has a sale period that cannot be read: {}", pack.ID, error.what()));
    }
  }
  return active;
}

std::string StoreExtensionContentParser::GetGiftItemMessage(const GiftPackItem& pack) const {
  // Stays 0 when the end date cannot be read, so the caller gets the text for no time left instead
  // of an exception.
  long long seconds = 0;
  try {
    seconds = SecondsBetween(clock_->GetAccuracyServerTime(),
                             dateTimeParser_->ConvertTextToDateTime(pack.EndDate) + kOneDay);
  } catch (const std::exception& error) {
    Logging::GameLogger::Log(
        Logging::LogLevelEnum::Error,
        fmt::format("Gift pack {} has an end date that cannot be read: {}", pack.ID, error.what()));
  }
  return remainTimeFormer_->ParseRemainHourTime(seconds);
}

// Keeps its own copy of the packs. The first refresh comes a second later, so until then a row
// shows the text that SetCompositeStoreExtensionContent gave it.
void StoreExtensionContentDisplayer::DisplayContentInfo(const std::vector<GiftPackItem>& packs) {
  packs_ = packs;
  eventInvoker_.Invoke(GameFramework::Timer::Action::Of<&StoreExtensionContentDisplayer::Refresh_>(this),
                       1.0f);
}

// Refresh_ books its own next run, so this cancel is what ends the cycle; without it the hidden
// rows would go on being updated.
void StoreExtensionContentDisplayer::CancelDisplayContentInfo() { eventInvoker_.CancelAllInvoke(); }

void StoreExtensionContentDisplayer::Refresh_() {
  // The view is shared with other store pages and may hold fewer rows than there are packs. With
  // five packs and three rows only indexes 0 to 2 are touched.
  const int rows = view_->Count();
  for (int i = 0; i < static_cast<int>(packs_.size()) && i < rows; ++i) {
    const GiftPackItem& pack = packs_[static_cast<std::size_t>(i)];
    if (pack.LimitedPeriod) view_->SetExtensionContentRemainTime(i, parser_->GetGiftItemMessage(pack));
  }
  // Booked even when no pack had a time limit or no row was there, so the cycle goes on until it
  // is cancelled.
  eventInvoker_.Invoke(GameFramework::Timer::Action::Of<&StoreExtensionContentDisplayer::Refresh_>(this),
                       1.0f);
}

StoreGiftPackItemConsumableHandler::StoreGiftPackItemConsumableHandler(
    std::shared_ptr<GameNetwork::IGetStoreGiftPackInfoProtocolHolder> giftPacks,
    std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountCommand> purchaseCountCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
    std::shared_ptr<CompositeStoreContentView> view, std::shared_ptr<GetGoodsContentProtocolHolder> contents,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> pets,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> clock,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser)
    : giftPacks_(std::move(giftPacks)),
      purchaseCountCommand_(std::move(purchaseCountCommand)),
      accountInfo_(std::move(accountInfo)),
      texts_(std::move(texts)),
      view_(std::move(view)),
      contents_(std::move(contents)),
      pets_(std::move(pets)),
      clock_(std::move(clock)),
      dateTimeParser_(std::move(dateTimeParser)) {}

// Sends each pack to exactly one of two lists: ApparelPage packs to the apparel page, every other
// type, known or not, to the gift-pack page. The order of the store's list is kept, and with it
// the order of the rows.
std::vector<GiftPackItem> StoreGiftPackItemConsumableHandler::OnSale_(bool apparelPage) const {
  std::vector<GiftPackItem> packs;
  for (const auto& pack : giftPacks_->GetStoreItems()) {
    const bool isApparelPage = pack.GiftType == static_cast<int>(GiftPackType::ApparelPage);
    if (isApparelPage == apparelPage && IsProductDuringTime(pack)) packs.push_back(pack);
  }
  return packs;
}

std::vector<GiftPackItem> StoreGiftPackItemConsumableHandler::GetPackOnSaleItems() const {
  return OnSale_(false);
}

std::vector<GiftPackItem> StoreGiftPackItemConsumableHandler::GetApparelPageOnSaleItems() const {
  return OnSale_(true);
}

// The start is exclusive and the end inclusive. With dates read as midnight on 1 and 3 March, the
// pack is not yet on sale at exactly 00:00 on 1 March and is still on sale at exactly 00:00 on 4
// March. A date that cannot be read takes the pack off sale.
bool StoreGiftPackItemConsumableHandler::IsProductDuringTime(const GiftPackItem& pack) const {
  if (!pack.LimitedPeriod) return true;
  try {
    const auto start = dateTimeParser_->ConvertTextToDateTime(pack.StartDate);
    const auto end = dateTimeParser_->ConvertTextToDateTime(pack.EndDate) + kOneDay;
    const auto now = clock_->GetAccuracyServerTime();
    return start < now && now <= end;
  } catch (const std::exception& error) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("Gift pack {} is left off sale: its sale period cannot be read: {}",
                                         pack.ID, error.what()));
    return false;
  }
}

// A limit of 0 means no limit. With a limit of 3, a count of 2 leaves one and passes; a count of 3
// or more does not.
bool StoreGiftPackItemConsumableHandler::IsBuyableByCount(const GiftPackItem& pack, int purchaseCount) {
  return pack.PurchaseLimit == 0 || pack.PurchaseLimit - purchaseCount > 0;
}

// Asks the server for fresh counts instead of using those the page was drawn with, so the action
// runs only when the answer arrives. There is one answer_ slot, so a second check replaces the
// subscription of the first.
void StoreGiftPackItemConsumableHandler::CheckGiftPackConsumable(std::function<void(bool)> action,
                                                                 int giftId) {
  answer_ = purchaseCountCommand_->SendGetPlayerGiftPackPurchaseCountPackage(
      accountInfo_->PlayerIdText(),
      [this, action = std::move(action),
       giftId](const std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountResultPackage>& counts) {
        // Looked up when the answer arrives, not when the question was sent, so the period and
        // limit are those the holder has by then.
        const GiftPackItem pack = giftPacks_->GetStoreItem(giftId);
        action(IsProductDuringTime(pack) &&
               IsBuyableByCount(pack, SearchPurchaseInfo(counts->PurchaseInfos, giftId)));
      });
}

// A pack missing from the list counts as bought 0 times. If an ID were listed twice, the first
// entry would win.
int StoreGiftPackItemConsumableHandler::SearchPurchaseInfo(
    const std::vector<GameNetwork::PurchaseInfo>& infos, int giftId) {
  for (const auto& info : infos) {
    if (info.GiftID == giftId) return info.PurchaseCount;
  }
  return 0;
}

void StoreGiftPackItemConsumableHandler::SetCompositeStoreExtensionContent(
    const std::vector<GiftPackItem>& packs, int index,
    const GameNetwork::GetPlayerGiftPackPurchaseCountResultPackage& counts) {
  // at() throws on an index outside the list, where plain indexing would read past its end.
  const GiftPackItem& pack = packs.at(static_cast<std::size_t>(index));
  const int count = SearchPurchaseInfo(counts.PurchaseInfos, pack.ID);
  const int limit = giftPacks_->GetStoreItem(pack.ID).PurchaseLimit;
  StoreExtensionContentViewStatus status;
  status.isButtonActive = IsProductDuringTime(pack) && IsBuyableByCount(pack, count);
  status.limitedPeriod = pack.LimitedPeriod;
  // Filled for packs without a limited period too; their end date may be empty, which gives an
  // empty text.
  status.limitedMessage = ChangeDateTimeFormat(pack.EndDate);
  // Only meaningful together with isRemainActive. A limit of 5 with 2 bought gives 3, but a limit
  // of 0 with 4 bought gives -4, which the flag marks as not to be shown.
  status.remainAmount = limit - count;
  status.isRemainActive = limit != 0;
  view_->SetExtensionContentViewStatus(index, status);
}

void StoreGiftPackItemConsumableHandler::SetCompositeStoreIsOwnedPet(const std::vector<GiftPackItem>& packs,
                                                                     int index) {
  const GiftPackItem& pack = packs.at(static_cast<std::size_t>(index));
  const std::vector<int> goods = PackGoodsIds(pack);
  // Only the first readable goods ID is looked up. The test for an empty list must come first,
  // since front() on an empty vector is undefined.
  const GameNetwork::GoodsContent* content = goods.empty() ? nullptr : contents_->GetContent(goods.front());
  if (!content) {
    Logging::GameLogger::Log(
        Logging::LogLevelEnum::Error,
        fmt::format("Cat pack {} has no known goods content: \"{}\"", pack.ID, pack.GoodsID));
    // Leaves the button as the row's status set it.
    return;
  }
  view_->SetExtensionPurchaseButtonActive(index, !pets_->IsPlayerOwnedPet(content->ItemID));
}

std::string StoreGiftPackItemConsumableHandler::ChangeDateTimeFormat(const std::string& date) const {
  // Returns before the parse, so a pack without an end date does not log an error each time its
  // row is drawn.
  if (date.empty()) return "";
  long long seconds = 0;
  try {
    seconds = SecondsBetween(clock_->GetAccuracyServerTime(),
                             dateTimeParser_->ConvertTextToDateTime(date) + kOneDay);
  } catch (const std::exception& error) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("A gift pack's end date cannot be read: {}", error.what()));
    return "";
  }
  // Whole days and the hours part of the span, as a time span counts them.
  const long long days = seconds / 86400;
  // 183600 seconds are 51 whole hours: 2 days, and 51 % 24 = 3 hours. Minutes are dropped, so the
  // last 59 minutes read as 0 days and 0 hours.
  const long long hours = (seconds / 3600) % 24;
  // Days go first and hours second, and the text under this key has to number its placeholders to
  // match.
  return PetRoomSystem::FillNumberedPlaceholders(texts_->GetTextByKey("RemainTime_2"),
                                                 {std::to_string(days), std::to_string(hours)});
}

StoreExtensionContentPresenter::StoreExtensionContentPresenter(
    std::shared_ptr<CompositeStoreContentView> view,
    std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<StoreGiftPackItemConsumableHandler> consumableHandler,
    std::shared_ptr<GoodsContentProtocolFinder> goodsContentFinder,
    std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountCommand> purchaseCountCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<StoreExtensionContentDisplayer> displayer,
    std::shared_ptr<StoreGiftPackItemQueryPresenter> queryPresenter,
    std::shared_ptr<SelectPetGiftPackHandler> selectPetGiftPackHandler,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTip,
    std::shared_ptr<GameUI::SpriteWareHouse> payments,
    std::shared_ptr<GiftPackSpriteSettingTable> packPictures,
    std::shared_ptr<PetApparelGiftPackSpriteSettingTable> apparelPackPictures)
    : view_(std::move(view)),
      storeInfo_(std::move(storeInfo)),
      petRoomBlock_(std::move(petRoomBlock)),
      consumableHandler_(std::move(consumableHandler)),
      goodsContentFinder_(std::move(goodsContentFinder)),
      purchaseCountCommand_(std::move(purchaseCountCommand)),
      accountInfo_(std::move(accountInfo)),
      displayer_(std::move(displayer)),
      queryPresenter_(std::move(queryPresenter)),
      selectPetGiftPackHandler_(std::move(selectPetGiftPackHandler)),
      simpleTip_(std::move(simpleTip)),
      payments_(std::move(payments)),
      packPictures_(std::move(packPictures)),
      apparelPackPictures_(std::move(apparelPackPictures)) {}

void StoreExtensionContentPresenter::ShowStoreOf() {
  view_->SetSlogan(storeInfo_->GetStoreSlogan(storeEnum_));
  // Covers the wait for the contents and counts. Both branches of the count answer end in Hide,
  // the stale one directly and the other through ShowRows_; a new early return has to do the same
  // or the block stays up.
  petRoomBlock_->Show();
  packs_ = consumableHandler_->GetPackOnSaleItems();
  open_ = true;
  // The first opening captures 1. If the page is closed and opened again before the answer comes,
  // open_ is true again but opening_ is 2, so the flag alone would let the old answer draw rows.
  const int opening = ++opening_;
  // Registered before the search starts, because a search that finishes within the call would
  // otherwise raise the event with nobody listening. The counts are asked for only afterwards,
  // since the rows of cat packs read the goods contents.
  finderSubscription_ = goodsContentFinder_->RegisterOnFindFinishedEvent([this, opening] {
    countSubscription_ = purchaseCountCommand_->SendGetPlayerGiftPackPurchaseCountPackage(
        accountInfo_->PlayerIdText(),
        [this,
         opening](const std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountResultPackage>& counts) {
          // The page may have closed, or opened again, while it waited.
          if (!open_ || opening != opening_) {
            petRoomBlock_->Hide();
            return;
          }
          ShowRows_(*counts);
        });
  });
  goodsContentFinder_->FindGoodsContent(packs_);
}

void StoreExtensionContentPresenter::ShowRows_(
    const GameNetwork::GetPlayerGiftPackPurchaseCountResultPackage& counts) {
  const int count = static_cast<int>(packs_.size());
  // The rows have to be produced before the loop can reach them by index.
  view_->Produce(storeEnum_, count);
  view_->Open();
  // Each row adds two subscriptions below; without the clear, those of earlier drawings would pile
  // up.
  rowSubscriptions_.clear();
  for (int i = 0; i < count; ++i) {
    const GiftPackItem& pack = packs_[static_cast<std::size_t>(i)];
    StoreContentView& row = view_->GetByIndex(i);
    // The index is captured by value because the press comes long after the loop has ended.
    rowSubscriptions_.push_back(row.RegisterOnPressBuyButton([this, i] { Buy_(i); }));
    rowSubscriptions_.push_back(row.RegisterOpenStoreInfoAction([this, i] { Explain_(i); }));
    row.SetConsumedAmount(GiftPackPriceText(pack));
    row.SetItemAmount(pack.Name);
    row.SetPaymentSprite(payments_->GetSprite(pack.PaymentType));
    // ImageID is looked up in a different table for Allocation packs, so the same number can stand
    // for two different pictures.
    row.SetStoreItemSprite(pack.GiftType == static_cast<int>(GiftPackType::Allocation)
                               ? apparelPackPictures_->GetSprite(pack.ImageID)
                               : packPictures_->GetSprite(pack.ImageID));
    row.SetDiscountAmount(pack);
    consumableHandler_->SetCompositeStoreExtensionContent(packs_, i, counts);
    if (pack.GiftType == static_cast<int>(GiftPackType::Pet))
      consumableHandler_->SetCompositeStoreIsOwnedPet(packs_, i);
  }
  petRoomBlock_->Hide();
  // Started after Produce, because the refresh limits itself to the rows the view has, and given
  // the same list so that its indexes match.
  displayer_->DisplayContentInfo(packs_);
}

void StoreExtensionContentPresenter::Buy_(int index) {
  // Rows of an earlier opening can still be wired while ShowStoreOf has already put a shorter list
  // in packs_.
  if (index >= static_cast<int>(packs_.size())) return;
  // A copy, so the pack outlives any change to packs_ during the calls below.
  const GiftPackItem pack = packs_[static_cast<std::size_t>(index)];
  switch (static_cast<GiftPackType>(pack.GiftType)) {
    case GiftPackType::Normal:
    case GiftPackType::Pet:
      queryPresenter_->OpenItemDisplay(pack, static_cast<GiftPackType>(pack.GiftType));
      break;
    case GiftPackType::Allocation:
      selectPetGiftPackHandler_->OpenAllocationWithApparel(pack.ID);
      break;
    // Reached by type numbers the switch does not know. ApparelPage would land here as well, but
    // GetPackOnSaleItems has already left those packs out.
    default:
      Logging::GameLogger::Log(
          Logging::LogLevelEnum::Error,
          fmt::format("Gift pack {} has a type the gift-pack page cannot sell: {}", pack.ID, pack.GiftType));
      break;
  }
}

void StoreExtensionContentPresenter::Explain_(int index) {
  if (index >= static_cast<int>(packs_.size())) return;
  // Works on a copy so the stored pack keeps its text. A slash marks a line break: "Two toys/One
  // bed" is shown on two lines, so a description cannot show a slash itself.
  std::string description = packs_[static_cast<std::size_t>(index)].Description;
  for (char& c : description) {
    if (c == '/') c = '\n';
  }
  simpleTip_->SetTitle(description);
  simpleTip_->Open();
}

void StoreExtensionContentPresenter::Close() {
  // Makes an answer still on its way count as stale. The pending subscriptions are deliberately
  // not dropped here, because that late answer is what hides the block put up by ShowStoreOf.
  open_ = false;
  displayer_->CancelDisplayContentInfo();
  view_->Hide();
  simpleTip_->Close();
  queryPresenter_->Close();
}

// The displayer's one-second refresh depends on these ticks, so the time left stands still if the
// page stops passing them on.
void StoreExtensionContentPresenter::OnUpdate(float deltaTime) { displayer_->OnUpdate(deltaTime); }

void StoreExtensionContentPresenter::RegisterOnClickLeaveShopButtonAfterPurchasePet(
    std::function<void(int)> action) {
  // Goes to the query presenter alone, so it concerns purchases made through the item display and
  // not the cat choice opened for Allocation packs.
  queryPresenter_->RegisterOnClickLeaveShopButtonAfterPurchasePet(std::move(action));
}

void GiftPackPagePresenter::Open() { content_->ShowStoreOf(); }
void GiftPackPagePresenter::Close() { content_->Close(); }
void GiftPackPagePresenter::OnUpdate(float deltaTime) { content_->OnUpdate(deltaTime); }

// One definition for each injectable class, placed in a source file where the includes above
// supply the full types of the dependencies.
ENGINE_DI_FACTORY(StoreExtensionContentParser)
ENGINE_DI_FACTORY(StoreExtensionContentDisplayer)
ENGINE_DI_FACTORY(StoreGiftPackItemConsumableHandler)
ENGINE_DI_FACTORY(StoreExtensionContentPresenter)
ENGINE_DI_FACTORY(GiftPackPagePresenter)

}  // namespace GameLogic::IAPSystem
