#pragma once
// Sending what a gacha draw gave: the new apparel and the repeats' coins and diamonds in one request, the
// yarn and silver vine through the currency grants, then the cat's bag fetched again.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "shop/gacha/gasha_pon_data_processor.h"

namespace GameNetwork {
class AccountInfo;
class AddPlayerPetItemsAndCurrencyCommand;
class UpdateCurrencyDisplayQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class AddCurrencyHandler;
}
namespace GameLogic::ApparelSystem {
class UpdatePetApparelBagQueueCommand;
}

namespace GameLogic::IAPSystem {

class PurchaseDrawApparelProtocolSender {
 public:
  using Inject =
      Engine::DI::Deps<GameNetwork::UpdateCurrencyDisplayQueueCommand,
                       GameNetwork::AddPlayerPetItemsAndCurrencyCommand, GameUI::AddCurrencyHandler,
                       ApparelSystem::UpdatePetApparelBagQueueCommand, GameNetwork::AccountInfo>;
  PurchaseDrawApparelProtocolSender(
      std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand,
      std::shared_ptr<GameNetwork::AddPlayerPetItemsAndCurrencyCommand> addPlayerPetItemsAndCurrencyCommand,
      std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
      std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  virtual ~PurchaseDrawApparelProtocolSender() = default;
  // Replaces the one end action.
  virtual void RegisterOnSendProtocolEndEvent(std::function<void()> action) {
    onSendProtocolEnd_ = std::move(action);
  }
  // The balances shown first, then "AddPlayerPetItemsAndCurrency"; the yarn and silver vine owed after its
  // answer; a taken answer fetches the cat's bag again; then the end action. A refused one ends at once.
  virtual void SendProtocol(const DrawApparelProtocolData& data);

 private:
  void SendResults_();
  void OnAnswer_(int petId, bool taken);
  void Refresh_(int petId, bool taken);
  void End_();

  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand_;
  std::shared_ptr<GameNetwork::AddPlayerPetItemsAndCurrencyCommand> addPlayerPetItemsAndCurrencyCommand_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  DrawApparelProtocolData data_;
  std::function<void()> onSendProtocolEnd_ = [] {};
  Engine::Subscription displaySubscription_;
  Engine::Subscription answerSubscription_;
  Engine::Subscription bagSubscription_;
};
ENGINE_DI_FACTORY_DECL(PurchaseDrawApparelProtocolSender)

}  // namespace GameLogic::IAPSystem
