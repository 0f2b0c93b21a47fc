#pragma once
// The shop's gift-pack page: which packs are on sale, how each row shows its price, picture, purchases left
// and time left in its sale (refreshed every second), and where its buy button leads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/timer/time_event.h"
#include "network/records/store_records.h"
#include "shop/pages/store_pages.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class GameDateTimeTempHolder;
class GetPlayerGiftPackPurchaseCountCommand;
class IGetStoreGiftPackInfoProtocolHolder;
class IGetStoreInfoProtocolHolder;
}  // namespace GameNetwork
namespace GameUI {
class IPetRoomBlock;
class SimpleTipViewPresenter;
class SpriteWareHouse;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
class RemainTimeFormer;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::IAPSystem {

class CompositeStoreContentView;
class GetGoodsContentProtocolHolder;
class GiftPackSpriteSettingTable;
class GoodsContentProtocolFinder;
class PetApparelGiftPackSpriteSettingTable;
class SelectPetGiftPackHandler;
class StoreGiftPackItemQueryPresenter;
struct StorePaymentSpriteWareHouse;

// The goods ids of a pack's "-"-joined text; a piece that is no integer is left out.
std::vector<int> PackGoodsIds(const GameNetwork::GiftPackItem& pack);

// The sale's times on the server clock.
class StoreExtensionContentParser {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GameDateTimeTempHolder, PetRoomSystem::RemainTimeFormer,
                                  GameFramework::RegulateDateTimeParser>;
  StoreExtensionContentParser(std::shared_ptr<GameNetwork::GameDateTimeTempHolder> clock,
                              std::shared_ptr<PetRoomSystem::RemainTimeFormer> remainTimeFormer,
                              std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser);
  virtual ~StoreExtensionContentParser() = default;
  // The packs without a sale period, and those with one when a whole second has passed since the start and
  // a whole second is left before the day after the end.
  std::vector<GameNetwork::GiftPackItem> CalculateActivePackItems(
      const std::vector<GameNetwork::GiftPackItem>& packs) const;
  // "RemainTime_2" of the whole seconds left before the day after the end (0 and 0 once passed).
  virtual std::string GetGiftItemMessage(const GameNetwork::GiftPackItem& pack) const;

 private:
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> clock_;
  std::shared_ptr<PetRoomSystem::RemainTimeFormer> remainTimeFormer_;
  std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser_;
};
ENGINE_DI_FACTORY_DECL(StoreExtensionContentParser)

// Refreshes the time left of the listed packs' rows once a second, on its own timer.
class StoreExtensionContentDisplayer {
 public:
  using Inject = Engine::DI::Deps<CompositeStoreContentView, StoreExtensionContentParser>;
  StoreExtensionContentDisplayer(std::shared_ptr<CompositeStoreContentView> view,
                                 std::shared_ptr<StoreExtensionContentParser> parser)
      : view_(std::move(view)), parser_(std::move(parser)) {}
  // Row i shows pack i; its time text is written every second from now on.
  void DisplayContentInfo(const std::vector<GameNetwork::GiftPackItem>& packs);
  void CancelDisplayContentInfo();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void Refresh_();

  std::shared_ptr<CompositeStoreContentView> view_;
  std::shared_ptr<StoreExtensionContentParser> parser_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  std::vector<GameNetwork::GiftPackItem> packs_;
};
ENGINE_DI_FACTORY_DECL(StoreExtensionContentDisplayer)

// The packs on sale, what a pack's purchase count allows, and a gift row's state.
class StoreGiftPackItemConsumableHandler {
 public:
  using Inject =
      Engine::DI::Deps<GameNetwork::IGetStoreGiftPackInfoProtocolHolder,
                       GameNetwork::GetPlayerGiftPackPurchaseCountCommand, GameNetwork::AccountInfo,
                       GameFramework::LocalizationTextHandler, CompositeStoreContentView,
                       GetGoodsContentProtocolHolder, PetRoomSystem::GetPlayerPetListProtocolHolder,
                       GameNetwork::GameDateTimeTempHolder, GameFramework::RegulateDateTimeParser>;
  StoreGiftPackItemConsumableHandler(
      std::shared_ptr<GameNetwork::IGetStoreGiftPackInfoProtocolHolder> giftPacks,
      std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountCommand> purchaseCountCommand,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
      std::shared_ptr<CompositeStoreContentView> view,
      std::shared_ptr<GetGoodsContentProtocolHolder> contents,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> pets,
      std::shared_ptr<GameNetwork::GameDateTimeTempHolder> clock,
      std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser);
  virtual ~StoreGiftPackItemConsumableHandler() = default;
  // The holder's packs in its order that are on sale, the apparel page's left out.
  virtual std::vector<GameNetwork::GiftPackItem> GetPackOnSaleItems() const;
  // The apparel page's packs on sale.
  virtual std::vector<GameNetwork::GiftPackItem> GetApparelPageOnSaleItems() const;
  // Always without a sale period; with one exactly when StartDate < now <= EndDate + 1 day. A date that
  // cannot be read is logged at Error and the pack is not on sale.
  virtual bool IsProductDuringTime(const GameNetwork::GiftPackItem& pack) const;
  // No limit, or purchases left.
  static bool IsBuyableByCount(const GameNetwork::GiftPackItem& pack, int purchaseCount);
  // Asks the server for the purchase counts; the action gets whether the holder's pack of the id is on
  // sale and has purchases left.
  virtual void CheckGiftPackConsumable(std::function<void(bool)> action, int giftId);
  // The count of the first entry of the pack; 0 without one.
  static int SearchPurchaseInfo(const std::vector<GameNetwork::PurchaseInfo>& infos, int giftId);
  // Row `index` shows pack `index` of the packs with its purchases left and time left.
  virtual void SetCompositeStoreExtensionContent(
      const std::vector<GameNetwork::GiftPackItem>& packs, int index,
      const GameNetwork::GetPlayerGiftPackPurchaseCountResultPackage& counts);
  // A cat pack's buy button is on exactly while the player has not the cat.
  virtual void SetCompositeStoreIsOwnedPet(const std::vector<GameNetwork::GiftPackItem>& packs, int index);
  // "" for no date; else "RemainTime_2" with the days and hours from now to the day after the date.
  std::string ChangeDateTimeFormat(const std::string& date) const;

 private:
  std::vector<GameNetwork::GiftPackItem> OnSale_(bool apparelPage) const;

  std::shared_ptr<GameNetwork::IGetStoreGiftPackInfoProtocolHolder> giftPacks_;
  std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountCommand> purchaseCountCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
  std::shared_ptr<CompositeStoreContentView> view_;
  std::shared_ptr<GetGoodsContentProtocolHolder> contents_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> pets_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> clock_;
  std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser_;
  Engine::Subscription answer_;
};
ENGINE_DI_FACTORY_DECL(StoreGiftPackItemConsumableHandler)

// The page's rows: fetched, drawn and refreshed; their buy and info buttons.
class StoreExtensionContentPresenter {
 public:
  using Inject =
      Engine::DI::Deps<CompositeStoreContentView, GameNetwork::IGetStoreInfoProtocolHolder,
                       GameUI::IPetRoomBlock, StoreGiftPackItemConsumableHandler, GoodsContentProtocolFinder,
                       GameNetwork::GetPlayerGiftPackPurchaseCountCommand, GameNetwork::AccountInfo,
                       StoreExtensionContentDisplayer, StoreGiftPackItemQueryPresenter,
                       SelectPetGiftPackHandler, GameUI::SimpleTipViewPresenter,
                       Engine::DI::Tagged<GameUI::SpriteWareHouse, StorePaymentSpriteWareHouse>,
                       GiftPackSpriteSettingTable, PetApparelGiftPackSpriteSettingTable>;
  StoreExtensionContentPresenter(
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
      std::shared_ptr<PetApparelGiftPackSpriteSettingTable> apparelPackPictures);
  virtual ~StoreExtensionContentPresenter() = default;
  // The packs on sale now, their goods contents and purchase counts fetched, then one row each. An answer
  // that comes after the page closed draws nothing.
  virtual void ShowStoreOf();
  virtual void Close();
  void OnUpdate(float deltaTime);
  // What a cat pack's success tip runs when confirmed (the new cat's id).
  virtual void RegisterOnClickLeaveShopButtonAfterPurchasePet(std::function<void(int)> action);

 private:
  void ShowRows_(const GameNetwork::GetPlayerGiftPackPurchaseCountResultPackage& counts);
  void Buy_(int index);
  void Explain_(int index);

  std::shared_ptr<CompositeStoreContentView> view_;
  std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<StoreGiftPackItemConsumableHandler> consumableHandler_;
  std::shared_ptr<GoodsContentProtocolFinder> goodsContentFinder_;
  std::shared_ptr<GameNetwork::GetPlayerGiftPackPurchaseCountCommand> purchaseCountCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<StoreExtensionContentDisplayer> displayer_;
  std::shared_ptr<StoreGiftPackItemQueryPresenter> queryPresenter_;
  std::shared_ptr<SelectPetGiftPackHandler> selectPetGiftPackHandler_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTip_;
  std::shared_ptr<GameUI::SpriteWareHouse> payments_;
  std::shared_ptr<GiftPackSpriteSettingTable> packPictures_;
  std::shared_ptr<PetApparelGiftPackSpriteSettingTable> apparelPackPictures_;
  std::vector<GameNetwork::GiftPackItem> packs_;
  GameNetwork::StoreEnum storeEnum_ = GameNetwork::StoreEnum::GiftPackage;
  int opening_ = 0;  // counts the openings; a late answer of an earlier one is dropped
  bool open_ = false;
  Engine::Subscription finderSubscription_;
  Engine::Subscription countSubscription_;
  std::vector<Engine::Subscription> rowSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(StoreExtensionContentPresenter)

class GiftPackPagePresenter : public INavigationContent {
 public:
  using Inject = Engine::DI::Deps<StoreExtensionContentPresenter>;
  explicit GiftPackPagePresenter(std::shared_ptr<StoreExtensionContentPresenter> content)
      : content_(std::move(content)) {}
  void Open() override;
  void Close() override;
  void OnUpdate(float deltaTime) override;

 private:
  std::shared_ptr<StoreExtensionContentPresenter> content_;
};
ENGINE_DI_FACTORY_DECL(GiftPackPagePresenter)

// "0.00" for money, else the price truncated to an integer.
std::string GiftPackPriceText(const GameNetwork::GiftPackItem& pack);

}  // namespace GameLogic::IAPSystem
