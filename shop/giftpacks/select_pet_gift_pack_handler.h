#pragma once
// Apparel for one chosen cat, sold by the gift-pack page: the cat choice among the cats that do not own the
// apparel yet, the exchange tip, payment, the purchase and the new apparel marked new for that cat.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/store_records.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class GetPlayerGiftPackPetApparelCommand;
class IGetStoreGiftPackInfoProtocolHolder;
class PurchaseStorePetApparelGiftPackItemCommand;
}  // namespace GameNetwork
namespace GameUI {
class AllocationTipPresenter;
class IPetRoomBlock;
class NetworkConnectionPresenter;
class PurchaseSpecifyTipPresenter;
class SimpleTipViewPresenter;
class SpriteWareHouse;
}  // namespace GameUI
namespace GameLogic::ApparelSystem {
class ApparelTypeConverter;
class NewApparelHintStatusHandler;
class OpenSelectPetNewApparelHintHandler;
class UpdatePetApparelBagQueueCommand;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
class PetInfoFinder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::IAPSystem {

class IRecordPurchasedHistoryLocalTxtHolder;
class PetApparelGiftPackSpriteSettingTable;
class StoreIAPHandler;
struct StorePaymentSpriteWareHouse;

// Sets the cat-choice tip up over the player's cats: the owners of the apparel marked, the first other cat
// chosen at once (else a confirm that does nothing), a button for every other cat; then shows it.
// `chosenPetId` follows the choice; `exchange` is what the confirm runs once a cat is chosen.
void OpenApparelCatChoice(GameUI::AllocationTipPresenter& tip,
                          const PetRoomSystem::GetPlayerPetListProtocolHolder& pets,
                          const std::vector<int>& owners, int& chosenPetId,
                          const std::function<void()>& exchange);

// The apparel ids of a reply's "-"-joined list; a piece that is no id is logged at Error and left out.
std::vector<int> ParseApparelIdList(const std::string& itemIdList);

class SelectPetGiftPackHandler {
 public:
  using Inject =
      Engine::DI::Deps<GameUI::AllocationTipPresenter, GameUI::PurchaseSpecifyTipPresenter,
                       GameNetwork::GetPlayerGiftPackPetApparelCommand,
                       GameNetwork::PurchaseStorePetApparelGiftPackItemCommand, GameNetwork::AccountInfo,
                       GameFramework::LocalizationTextHandler, GameUI::IPetRoomBlock,
                       GameUI::SimpleTipViewPresenter, GameNetwork::IGetStoreGiftPackInfoProtocolHolder,
                       Engine::DI::Tagged<GameUI::SpriteWareHouse, StorePaymentSpriteWareHouse>,
                       StoreIAPHandler, ApparelSystem::OpenSelectPetNewApparelHintHandler,
                       ApparelSystem::NewApparelHintStatusHandler, ApparelSystem::ApparelTypeConverter,
                       ApparelSystem::UpdatePetApparelBagQueueCommand, PetApparelGiftPackSpriteSettingTable,
                       PetRoomSystem::PetInfoFinder, PetRoomSystem::GetPlayerPetListProtocolHolder,
                       GameUI::NetworkConnectionPresenter, IRecordPurchasedHistoryLocalTxtHolder>;
  SelectPetGiftPackHandler(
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
      std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory);
  virtual ~SelectPetGiftPackHandler() = default;
  // Asks which cats own the pack's apparel, then opens the cat choice.
  virtual void OpenAllocationWithApparel(int giftId);

 private:
  void Exchange_();
  void Buy_();
  void Send_(const std::string& payload);
  void OnPurchased_(const GameNetwork::PurchaseStorePetApparelGiftPackItemResultPackage& reply,
                    const std::string& payload);

  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTip_;
  std::shared_ptr<GameUI::PurchaseSpecifyTipPresenter> exchangeTip_;
  std::shared_ptr<GameNetwork::GetPlayerGiftPackPetApparelCommand> ownersCommand_;
  std::shared_ptr<GameNetwork::PurchaseStorePetApparelGiftPackItemCommand> purchaseCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTip_;
  std::shared_ptr<GameNetwork::IGetStoreGiftPackInfoProtocolHolder> giftPacks_;
  std::shared_ptr<GameUI::SpriteWareHouse> payments_;
  std::shared_ptr<StoreIAPHandler> storeIAPHandler_;
  std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> apparelHints_;
  std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHints_;
  std::shared_ptr<ApparelSystem::ApparelTypeConverter> apparelTypeConverter_;
  std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updateApparelBag_;
  std::shared_ptr<PetApparelGiftPackSpriteSettingTable> pictures_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> pets_;
  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnection_;
  std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory_;
  int giftId_ = 0;
  int petId_ = -1;
  std::vector<std::string> purchasedApparelIds_;
  Engine::Subscription ownersAnswer_;
  Engine::Subscription purchaseAnswer_;
  Engine::Subscription bagEnd_;
};
ENGINE_DI_FACTORY_DECL(SelectPetGiftPackHandler)

}  // namespace GameLogic::IAPSystem
