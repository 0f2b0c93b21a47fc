/*
 * Declares a presenter that keeps one purchase at a time in its own fields. A caller registers the
 * leave-shop action if it wants one and then calls OpenItemDisplay; from there callbacks drive the
 * private steps Confirm_, Send_, OnPurchased_, OnRefreshed_ and Finish_ in that order. The steps
 * share the stored pack, its type, the reply and the id of the pack last bought. Subscriptions are
 * members, so they outlast the method that made them.
 */
#pragma once
// Buying a bundle or cat pack of the gift-pack page: the confirm dialog listing what it gives, the
// purchase-count check, payment (diamonds on the server, money at the store with its pending entry), the
// purchase and the refresh that follows; a new cat's local records, and leaving the shop after its tip.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/queued/queued_command_sequence_trigger.h"
#include "network/records/store_records.h"

namespace GameFramework {
// Forward declarations suffice for these collaborators because the header holds them through
// shared_ptr only; code that calls into them needs the full headers.
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class GetPlayerGiftPackPurchaseCountCommand;
class GetPlayerItemCountQueueCommand;
class IGetStoreGiftPackInfoProtocolHolder;
class PurchaseStoreGiftPackItemCommand;
class UpdateCurrencyDisplayQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class IPetRoomBlock;
class NetworkConnectionPresenter;
class SimpleTipViewPresenter;
class SpriteWareHouse;
}  // namespace GameUI
namespace GameLogic::AchievementSystem {
class ConsumeTreasureRecordHandler;
}
namespace GameLogic::ApparelSystem {
class IPetApparelInfoTempHolder;
class NewApparelHintStatusHandler;
class PetApparelInfoFinder;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::FacilitySystem {
class BuildFacilitySettingTable;
class GetPlayerOwnedFacilityInfoQueueCommand;
class PlayerOwnedFacilityInfoInitializer;
}  // namespace GameLogic::FacilitySystem
namespace GameLogic::PetRoomSystem {
class GetPlayerOwnedBGObjectInfoQueueCommand;
class GetPlayerPetListQueueCommand;
class PlayerOwnedBgObjectInfoInitializer;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class PetAwardCreditStatusInitializer;
}

namespace GameLogic::IAPSystem {

class CompositeStoreContentView;
class ConfirmPurchaseDialogPresenter;
class GetGoodsContentProtocolHolder;
class IRecordPurchasedHistoryLocalTxtHolder;
class PlayerItemCountInitializer;
class StoreGiftPackItemConsumableHandler;
class StoreIAPHandler;
// Stays incomplete here, which is allowed because Entry_ is merely declared with it as return
// type; defining or calling Entry_ needs the full type.
struct ConfirmPurchaseDialogContentDefine;
// Serves only as the tag in Inject that selects which SpriteWareHouse is supplied; the pointer
// itself has the plain type.
struct StorePaymentSpriteWareHouse;

// The callbacks capture this, so an instance has to stay alive at the same address while a
// purchase is under way. Opening another pack overwrites the stored one instead of queuing a
// second purchase.
class StoreGiftPackItemQueryPresenter {
 public:
  using Inject = Engine::DI::Deps<
      ConfirmPurchaseDialogPresenter, GameUI::SimpleTipViewPresenter, GameFramework::LocalizationTextHandler,
      GameNetwork::AccountInfo, GameNetwork::IGetStoreGiftPackInfoProtocolHolder,
      GetGoodsContentProtocolHolder, Engine::DI::Tagged<GameUI::SpriteWareHouse, StorePaymentSpriteWareHouse>,
      FacilitySystem::BuildFacilitySettingTable, ApparelSystem::PetApparelInfoFinder,
      StoreGiftPackItemConsumableHandler, StoreIAPHandler, IRecordPurchasedHistoryLocalTxtHolder,
      GameUI::NetworkConnectionPresenter, GameNetwork::PurchaseStoreGiftPackItemCommand,
      AchievementSystem::ConsumeTreasureRecordHandler, GameUI::IPetRoomBlock,
      FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand,
      PetRoomSystem::GetPlayerOwnedBGObjectInfoQueueCommand, GameNetwork::UpdateCurrencyDisplayQueueCommand,
      GameNetwork::GetPlayerItemCountQueueCommand, PetRoomSystem::GetPlayerPetListQueueCommand,
      FacilitySystem::PlayerOwnedFacilityInfoInitializer, PetRoomSystem::PlayerOwnedBgObjectInfoInitializer,
      PlayerItemCountInitializer, PetSlotSystem::PetAwardCreditStatusInitializer,
      ApparelSystem::NewApparelHintStatusHandler, ApparelSystem::IPetApparelInfoTempHolder,
      GameNetwork::GetPlayerGiftPackPurchaseCountCommand, CompositeStoreContentView>;
  // Groups the collaborators into one value, so the class needs a single field for them. The
  // injected constructor fills it by position, which makes the order of these fields part of the
  // contract.
  struct Dependencies {
    std::shared_ptr<ConfirmPurchaseDialogPresenter> dialog;
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTip;
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts;
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo;
    std::shared_ptr<GameNetwork::IGetStoreGiftPackInfoProtocolHolder> giftPacks;
    std::shared_ptr<GetGoodsContentProtocolHolder> contents;
    // Indexed by payment type for the dialog's price, and by content type plus one for currencies
    // inside a pack.
    std::shared_ptr<GameUI::SpriteWareHouse> payments;
    std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> facilities;
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> apparels;
    std::shared_ptr<StoreGiftPackItemConsumableHandler> consumableHandler;
    std::shared_ptr<StoreIAPHandler> storeIAPHandler;
    std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory;
    // Used only to hide the connecting panel once the store has delivered a receipt.
    std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnection;
    std::shared_ptr<GameNetwork::PurchaseStoreGiftPackItemCommand> purchaseCommand;
    std::shared_ptr<AchievementSystem::ConsumeTreasureRecordHandler> consumeTreasureRecord;
    // Covers the time between a successful reply and the end of the refresh.
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock;
    // This and the next four commands are appended to sequence_ in the order of these fields after
    // each successful purchase.
    std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand> ownedFacilities;
    std::shared_ptr<PetRoomSystem::GetPlayerOwnedBGObjectInfoQueueCommand> ownedBackgrounds;
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> currencies;
    std::shared_ptr<GameNetwork::GetPlayerItemCountQueueCommand> itemCounts;
    std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> petList;
    // This and the next two initializers run once those commands have ended, before the purchase
    // limit is looked at.
    std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> facilityBag;
    std::shared_ptr<PetRoomSystem::PlayerOwnedBgObjectInfoInitializer> backgroundBag;
    std::shared_ptr<PlayerItemCountInitializer> itemBag;
    // This and the next two are told about a new cat only when it is the sole content of the
    // reply.
    std::shared_ptr<PetSlotSystem::PetAwardCreditStatusInitializer> petAwardCredit;
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHints;
    std::shared_ptr<ApparelSystem::IPetApparelInfoTempHolder> wornApparels;
    std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountCommand> purchaseCountCommand;
    // Asked for its row count, so that a purchase updates no row beyond those drawn.
    std::shared_ptr<CompositeStoreContentView> view;
  };
  // The constructor whose parameters follow Inject one for one; it has no logic beyond handing
  // them to the Dependencies constructor.
  StoreGiftPackItemQueryPresenter(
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
      std::shared_ptr<CompositeStoreContentView> view);
  // Does the actual initialization, and lets a caller pass a ready-made set of collaborators. It
  // is explicit so that a Dependencies value does not silently turn into a presenter.
  explicit StoreGiftPackItemQueryPresenter(Dependencies dependencies) : d_(std::move(dependencies)) {}
  virtual ~StoreGiftPackItemQueryPresenter() = default;

  // A pack not paid with money dearer than the diamonds: "CreditIsNotSufficient". Otherwise the confirm
  // dialog with one entry per goods id; its confirm checks the purchase count and buys.
  virtual void OpenItemDisplay(const GameNetwork::GiftPackItem& pack, GameNetwork::GiftPackType type);
  // Hides the confirm dialog.
  virtual void Close();
  // Replaces what a cat pack's success tip runs when confirmed; it gets the new cat's id.
  virtual void RegisterOnClickLeaveShopButtonAfterPurchasePet(std::function<void(int)> action) {
    // Needs a callable target, since the tip's close handler calls it without a check;
    // std::function throws when called empty.
    onLeaveShop_ = std::move(action);
  }
  // Whether the pack bought last has a purchase limit.
  bool IsPurchaseLimit() const;

 private:
  // Expects pack_ to be set already, because its error log names the pack.
  ConfirmPurchaseDialogContentDefine Entry_(int goodsId) const;
  void Confirm_();
  // The payload is the store's receipt for a pack paid with money.
  void Send_(const std::string& payload);
  // Decides between the error tip and the refresh, and opens the success tip.
  void OnPurchased_(const GameNetwork::PurchaseStoreGiftPackItemResultPackage& reply);
  void OnRefreshed_();
  // Must be reached on each way out of the refresh, or the block and the dialog stay on screen.
  void Finish_();

  Dependencies d_;
  // Set on each opening, even when the balance tip ends it, and read by the later steps in place
  // of an argument.
  GameNetwork::GiftPackItem pack_;
  // Only Pet makes the success tip look for a cat and leave the shop when it closes.
  GameNetwork::GiftPackType type_ = GameNetwork::GiftPackType::Normal;
  // Stays 0 until a purchase succeeds, so IsPurchaseLimit has a bought pack to look up only after
  // that.
  int refreshedGiftId_ = 0;
  GameNetwork::PurchaseStoreGiftPackItemResultPackage reply_;
  // Starts as a function that does nothing, so the tip can call it even when no action was
  // registered.
  std::function<void(int)> onLeaveShop_ = [](int) {};
  // A member rather than a local in OnPurchased_, because the requests may still be running when
  // that method returns.
  GameNetwork::QueuedCommandSequenceTrigger sequence_;
  // Each of these four holds one subscription for its step; assigning a new one replaces the one
  // before.
  Engine::Subscription purchaseAnswer_;
  Engine::Subscription sequenceEnd_;
  Engine::Subscription countAnswer_;
  Engine::Subscription tipClose_;
};
ENGINE_DI_FACTORY_DECL(StoreGiftPackItemQueryPresenter)

}  // namespace GameLogic::IAPSystem
