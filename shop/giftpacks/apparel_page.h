/*
 * Declares what the apparel page needs to list its packs and sell one. ApparelPagePresenter is the
 * navigation entry and holds an ApparelStoreContentPresenter, which keeps the packs of the current
 * opening and refers to them by row index. A purchase belongs to ApparelStoreHandler, which holds
 * the pack, the apparel and the cat as fields because its steps wait for answers between one call
 * and the next. ActionStack depends on none of these classes and keeps a short list of callbacks.
 */
#pragma once
// The shop's apparel page: single pieces of apparel sold for one chosen cat that does not own the piece
// yet, each row one apparel-page pack; and the shop's small action stack.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/store_records.h"
#include "shop/pages/store_pages.h"

namespace GameFramework {
// Names are enough for these types because the members below are shared_ptr, which takes its
// deleter when it is created. A unique_ptr member would need the full type at the destructors
// defaulted in this header.
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class GetPetsWithSpecificApparelCommand;
class GetPlayerGiftPackPurchaseCountCommand;
class IGetStoreGiftPackInfoProtocolHolder;
class IGetStoreInfoProtocolHolder;
class PurchaseStorePetApparelGiftPackItemCommand;
class UpdateCurrencyDisplayQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class AllocationTipPresenter;
class IPetRoomBlock;
class ItemExplanationTipViewPresenter;
class PurchaseSpecifyTipPresenter;
class SimpleTipViewPresenter;
class SpriteWareHouse;
}  // namespace GameUI
namespace GameLogic::ApparelSystem {
class ApparelTypeConverter;
class NewApparelHintStatusHandler;
class OpenSelectPetNewApparelHintHandler;
class PetApparelInfoFinder;
class UpdatePetApparelBagQueueCommand;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
class GetPlayerPetListQueueCommand;
class PetInfoFinder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::IAPSystem {

class CompositeStoreContentView;
class GetGoodsContentProtocolHolder;
class GoodsContentProtocolFinder;
class IRecordPurchasedHistoryLocalTxtHolder;
class PetApparelGiftPackSpriteSettingTable;
class StoreGiftPackItemConsumableHandler;
class StoreIAPHandler;
class StoreItemQueryPresenter;
// Serves in this header only as a tag in the Inject lists, so it needs no definition here.
struct StorePaymentSpriteWareHouse;

// Buying one apparel for a cat: the balance in the pack's currency, the cat list fetched again, the cat
// choice, the exchange tip, the purchase, then the cat's apparel and the balances fetched again.
class ApparelStoreHandler {
 public:
  using Inject = Engine::DI::Deps<
      PetRoomSystem::GetPlayerPetListQueueCommand, PetRoomSystem::GetPlayerPetListProtocolHolder,
      GameUI::AllocationTipPresenter, GameUI::PurchaseSpecifyTipPresenter, GameUI::IPetRoomBlock,
      ApparelSystem::PetApparelInfoFinder, PetRoomSystem::PetInfoFinder,
      Engine::DI::Tagged<GameUI::SpriteWareHouse, StorePaymentSpriteWareHouse>,
      ApparelSystem::UpdatePetApparelBagQueueCommand, GameNetwork::PurchaseStorePetApparelGiftPackItemCommand,
      GameNetwork::GetPetsWithSpecificApparelCommand, GameNetwork::AccountInfo,
      GameFramework::LocalizationTextHandler, GameUI::SimpleTipViewPresenter,
      ApparelSystem::OpenSelectPetNewApparelHintHandler, GameNetwork::IGetStoreGiftPackInfoProtocolHolder,
      ApparelSystem::NewApparelHintStatusHandler, ApparelSystem::ApparelTypeConverter,
      GameNetwork::UpdateCurrencyDisplayQueueCommand, StoreIAPHandler, IRecordPurchasedHistoryLocalTxtHolder>;
  // The parameters follow the Inject list position by position, so a dependency added or moved in
  // one has to be added or moved in the other. The tag appears only in the list; here the tagged
  // entry arrives as a plain SpriteWareHouse.
  ApparelStoreHandler(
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
      std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory);
  virtual ~ApparelStoreHandler() = default;
  // A balance short of the price in the pack's currency: "CreditIsNotSufficient" and nothing else.
  virtual void OpenAllocationWithApparel(const GameNetwork::GiftPackItem& item, int apparelId);

 private:
  // Takes the pack as an argument and is const, so the answer can be had without touching the
  // purchase held in the fields.
  bool CanPay_(const GameNetwork::GiftPackItem& item) const;
  // This step and Buy_ take no arguments, so whatever they need to know about the purchase has to
  // be in the fields before they are called.
  void Exchange_();
  void Buy_();
  void Send_(const std::string& payload);
  // The reply comes by reference and is only sure to live for this call; a step that waits for a
  // later answer has to copy what it needs.
  void OnPurchased_(const GameNetwork::PurchaseStorePetApparelGiftPackItemResultPackage& reply);

  std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> petListCommand_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> pets_;
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTip_;
  std::shared_ptr<GameUI::PurchaseSpecifyTipPresenter> exchangeTip_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<ApparelSystem::PetApparelInfoFinder> apparels_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<GameUI::SpriteWareHouse> payments_;
  std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updateApparelBag_;
  std::shared_ptr<GameNetwork::PurchaseStorePetApparelGiftPackItemCommand> purchaseCommand_;
  std::shared_ptr<GameNetwork::GetPetsWithSpecificApparelCommand> ownersCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTip_;
  std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> apparelHints_;
  std::shared_ptr<GameNetwork::IGetStoreGiftPackInfoProtocolHolder> giftPacks_;
  std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHints_;
  std::shared_ptr<ApparelSystem::ApparelTypeConverter> apparelTypeConverter_;
  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> currencies_;
  std::shared_ptr<StoreIAPHandler> storeIAPHandler_;
  std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory_;
  // Held by value, so the pack being bought stays the same while the store's own list is fetched
  // again or replaced.
  GameNetwork::GiftPackItem item_;
  int apparelId_ = 0;
  // Starts at -1, unlike apparelId_, and keeps that value until a cat is stored here.
  int petId_ = -1;
  // One slot for each answer the purchase waits on, so starting a step again replaces that step's
  // earlier subscription and leaves the others alone. They are declared after the service pointers
  // and are therefore destroyed before them.
  Engine::Subscription petListEnd_;
  Engine::Subscription ownersAnswer_;
  Engine::Subscription purchaseAnswer_;
  Engine::Subscription bagEnd_;
  Engine::Subscription currencyEnd_;
};
// Stands after the complete class. The matching ENGINE_DI_FACTORY line belongs in a source file,
// as at the end of the gift-pack page's source.
ENGINE_DI_FACTORY_DECL(ApparelStoreHandler)

// The apparel page's rows: one per apparel-page pack on sale, fixed when the page opens.
class ApparelStoreContentPresenter {
 public:
  using Inject =
      Engine::DI::Deps<CompositeStoreContentView,
                       Engine::DI::Tagged<GameUI::SpriteWareHouse, StorePaymentSpriteWareHouse>,
                       GameNetwork::IGetStoreInfoProtocolHolder, StoreItemQueryPresenter,
                       GameUI::ItemExplanationTipViewPresenter, ApparelStoreHandler,
                       StoreGiftPackItemConsumableHandler, GetGoodsContentProtocolHolder,
                       GoodsContentProtocolFinder, GameNetwork::GetPlayerGiftPackPurchaseCountCommand,
                       GameNetwork::AccountInfo, PetApparelGiftPackSpriteSettingTable>;
  // Same rule as for the handler above: the order is that of the Inject list, with payments as the
  // tagged entry.
  ApparelStoreContentPresenter(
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
      std::shared_ptr<PetApparelGiftPackSpriteSettingTable> pictures);
  virtual ~ApparelStoreContentPresenter() = default;
  // The packs on sale now as one column of rows, drawn once their goods contents are known.
  virtual void ShowStoreOf();
  virtual void Close();
  // Empty because the rows have no time left to count down, unlike those of the gift-pack page,
  // which passes its ticks on to a displayer.
  void OnUpdate(float) {}

 private:
  // Takes no purchase counts, unlike the gift-pack page's method of the same name, so it has to
  // work from packs_ and the other fields.
  void ShowRows_();
  // The raw pointer carries no ownership, and being a pointer it can say that no content is known,
  // so test it before use.
  const GameNetwork::GoodsContent* ContentOf_(const GameNetwork::GiftPackItem& pack) const;
  // The index is a position in packs_, not a pack ID; the same goes for Explain_.
  void Buy_(int index);
  void Explain_(int index);

  std::shared_ptr<CompositeStoreContentView> view_;
  std::shared_ptr<GameUI::SpriteWareHouse> payments_;
  std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo_;
  std::shared_ptr<StoreItemQueryPresenter> storeItemQueryPresenter_;
  std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> explanation_;
  std::shared_ptr<ApparelStoreHandler> apparelStoreHandler_;
  std::shared_ptr<StoreGiftPackItemConsumableHandler> consumableHandler_;
  std::shared_ptr<GetGoodsContentProtocolHolder> contents_;
  std::shared_ptr<GoodsContentProtocolFinder> goodsContentFinder_;
  std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountCommand> purchaseCountCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<PetApparelGiftPackSpriteSettingTable> pictures_;
  // Copies of the packs, in row order. Reordering or shortening the list while rows are on screen
  // would make a press act on a different pack.
  std::vector<GameNetwork::GiftPackItem> packs_;
  // The slogan's page: nothing sets it, so it is the gift-pack page's.
  GameNetwork::StoreEnum storeEnum_ = GameNetwork::StoreEnum::GiftPackage;
  // The gift-pack page pairs a counter and a flag in the same way. The flag tells a closed page,
  // the counter tells a later opening: after open, close and open again the flag is true once
  // more, but an answer carrying 1 no longer matches 2.
  int opening_ = 0;
  bool open_ = false;
  Engine::Subscription finderSubscription_;
  Engine::Subscription countAnswer_;
  // A vector, because the number of rows differs from one opening to the next.
  std::vector<Engine::Subscription> rowSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(ApparelStoreContentPresenter)

class ApparelPagePresenter : public INavigationContent {
 public:
  using Inject = Engine::DI::Deps<ApparelStoreContentPresenter>;
  explicit ApparelPagePresenter(std::shared_ptr<ApparelStoreContentPresenter> content)
      : content_(std::move(content)) {}
  void Open() override;
  void Close() override;
  // Does not pass the tick on, so if the content presenter ever needs time, this override has to
  // change along with its own OnUpdate.
  void OnUpdate(float) override {}

 private:
  std::shared_ptr<ApparelStoreContentPresenter> content_;
};
ENGINE_DI_FACTORY_DECL(ApparelPagePresenter)

// Up to four actions, the latest first; popping runs and drops the two latest.
class ActionStack {
 public:
  // Ignored while popping; the oldest goes once more than three are held.
  void AddAction(std::function<void()> action);
  // With A, B and C added in that order, C and B are run and dropped and A stays, whereas
  // PopFirstAction would take C alone and leave A and B.
  void PopAction();
  // Runs the latest action, then drops it.
  void PopFirstAction();
  int Count() const { return static_cast<int>(actions_.size()); }

 private:
  // The number that may be held without an add pushing one out, not the peak. A fourth action
  // still fits beside three; a fifth finds four held, so the oldest goes and the count is four
  // again.
  int maxCounts_ = 3;
  // A list lets either end be dropped without moving the other callbacks.
  std::list<std::function<void()>> actions_;
  // Set for the length of a pop, so that an action which itself calls AddAction cannot change the
  // list being worked through.
  bool isPoping_ = false;
};
// The class has no Inject list because it takes no services and is built by its default
// constructor.
ENGINE_DI_FACTORY_DECL(ActionStack)

}  // namespace GameLogic::IAPSystem
