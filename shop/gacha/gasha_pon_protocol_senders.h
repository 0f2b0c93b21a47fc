#pragma once
// Sending what a gacha draw gave. Apparel: the new apparel and the repeats' coins and diamonds in one
// request, the yarn and silver vine through the currency grants, then the cat's bag fetched again (after a
// refusal also the new-apparel marks of what the server did not give withdrawn). A cat:
// a new one joins, a repeat's silver vine is granted, then the lists and balances are read back.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "shop/gacha/gasha_pon_data_processor.h"

namespace GameNetwork {
class AccountInfo;
class AddNewPetCommand;
class AddPlayerPetItemsAndCurrencyCommand;
class GameCurrencyNumberWriter;
class GetAccountInfoQueueCommand;
class UpdateCurrencyDisplayQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class AddCurrencyHandler;
}
namespace GameLogic::ApparelSystem {
class ApparelTypeConverter;
class GetSpecificPlayerPetApparelsHolder;
class IPetApparelInfoTempHolder;
class NewApparelHintStatusHandler;
class OpenSelectPetNewApparelHintHandler;
class UpdatePetApparelBagQueueCommand;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListQueueCommand;
}
namespace GameLogic::PetSlotSystem {
class PetAwardCreditStatusInitializer;
}

namespace GameLogic::IAPSystem {

class PurchaseDrawApparelProtocolSender {
 public:
  using Inject = Engine::DI::Deps<
      GameNetwork::UpdateCurrencyDisplayQueueCommand, GameNetwork::AddPlayerPetItemsAndCurrencyCommand,
      GameUI::AddCurrencyHandler, ApparelSystem::UpdatePetApparelBagQueueCommand, GameNetwork::AccountInfo,
      ApparelSystem::GetSpecificPlayerPetApparelsHolder, ApparelSystem::ApparelTypeConverter,
      ApparelSystem::NewApparelHintStatusHandler, ApparelSystem::OpenSelectPetNewApparelHintHandler>;
  PurchaseDrawApparelProtocolSender(
      std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand,
      std::shared_ptr<GameNetwork::AddPlayerPetItemsAndCurrencyCommand> addPlayerPetItemsAndCurrencyCommand,
      std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
      std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<const ApparelSystem::GetSpecificPlayerPetApparelsHolder>
          getSpecificPlayerPetApparelsHolder,
      std::shared_ptr<const ApparelSystem::ApparelTypeConverter> apparelTypeConverter,
      std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
      std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> openSelectPetNewApparelHintHandler);
  virtual ~PurchaseDrawApparelProtocolSender() = default;
  // Replaces the one end action.
  virtual void RegisterOnSendProtocolEndEvent(std::function<void()> action) {
    onSendProtocolEnd_ = std::move(action);
  }
  // The balances shown first, then "AddPlayerPetItemsAndCurrency"; the yarn and silver vine owed after its
  // answer; then the cat's bag fetched again and the end action. After a refusal the draw's new apparel that
  // the fetched bag lacks loses its new mark (the processor marked it before sending), and the badges follow.
  virtual void SendProtocol(const DrawApparelProtocolData& data);

 private:
  void SendResults_();
  void OnAnswer_(int petId, bool taken);
  void Refresh_(int petId, bool taken);
  void DropMarksNotGranted_(int petId);
  void End_();

  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand_;
  std::shared_ptr<GameNetwork::AddPlayerPetItemsAndCurrencyCommand> addPlayerPetItemsAndCurrencyCommand_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<const ApparelSystem::GetSpecificPlayerPetApparelsHolder>
      getSpecificPlayerPetApparelsHolder_;
  std::shared_ptr<const ApparelSystem::ApparelTypeConverter> apparelTypeConverter_;
  std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> openSelectPetNewApparelHintHandler_;
  DrawApparelProtocolData data_;
  std::function<void()> onSendProtocolEnd_ = [] {};
  Engine::Subscription displaySubscription_;
  Engine::Subscription answerSubscription_;
  Engine::Subscription bagSubscription_;
};
ENGINE_DI_FACTORY_DECL(PurchaseDrawApparelProtocolSender)

class PurchaseDrawPetProtocolSender {
 public:
  using Inject =
      Engine::DI::Deps<GameNetwork::AddNewPetCommand, GameUI::AddCurrencyHandler,
                       PetRoomSystem::GetPlayerPetListQueueCommand, GameNetwork::GetAccountInfoQueueCommand,
                       PetSlotSystem::PetAwardCreditStatusInitializer,
                       ApparelSystem::NewApparelHintStatusHandler, ApparelSystem::IPetApparelInfoTempHolder,
                       GameNetwork::GameCurrencyNumberWriter, GameNetwork::AccountInfo>;
  PurchaseDrawPetProtocolSender(
      std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand,
      std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
      std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfoQueueCommand,
      std::shared_ptr<PetSlotSystem::PetAwardCreditStatusInitializer> petAwardCreditStatusInitializer,
      std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
      std::shared_ptr<ApparelSystem::IPetApparelInfoTempHolder> petApparelInfoTempHolder,
      std::shared_ptr<GameNetwork::GameCurrencyNumberWriter> gameCurrencyNumberWriter,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  virtual ~PurchaseDrawPetProtocolSender();
  // Replaces the one end action.
  virtual void RegisterOnSendProtocolEndEvent(std::function<void()> action) {
    onSendProtocolEnd_ = std::move(action);
  }
  // A new cat: "AddNewPet" (its answer is not read), the worth owed, the cat list and the balances, then
  // the cat's local records. Otherwise the worth owed and the balances. Then the counters and the end action.
  virtual void SendProtocol(const DrawPetProtocolData& data);

 private:
  void Grant_(std::function<void()> next);
  void Refresh_();
  void End_();

  std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand_;
  std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfoQueueCommand_;
  std::shared_ptr<PetSlotSystem::PetAwardCreditStatusInitializer> petAwardCreditStatusInitializer_;
  std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<ApparelSystem::IPetApparelInfoTempHolder> petApparelInfoTempHolder_;
  std::shared_ptr<GameNetwork::GameCurrencyNumberWriter> gameCurrencyNumberWriter_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  DrawPetProtocolData data_;
  std::function<void()> onSendProtocolEnd_ = [] {};
  Engine::Subscription answerSubscription_;
  Engine::Subscription petListSubscription_;
  Engine::Subscription accountSubscription_;
};
ENGINE_DI_FACTORY_DECL(PurchaseDrawPetProtocolSender)

}  // namespace GameLogic::IAPSystem
