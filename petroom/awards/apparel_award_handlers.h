#pragma once
// Apparel as an award: granted only when the cat does not own it yet, else paid out at its value.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {
class AddCurrencyHandler;
}
namespace GameLogic::ApparelSystem {
class OpenSelectPetNewApparelHintHandler;
class PetApparelBagProtocolHolder;
class PetApparelInfoFinder;
class UpdatePetApparelBagQueueCommand;
struct PetApparelDefine;
}  // namespace GameLogic::ApparelSystem

namespace GameLogic::PetRoomSystem {

class ApparelSpecialAwardCardPresenter;
class IncreaseTreasureHandler;

// The apparel type and id a developer hot key grants.
class AddPlayerPetApparelRequestPackageHolder {
 public:
  void SetApparelType(int apparelType) { apparelType_ = apparelType; }
  int GetApparelType() const { return apparelType_; }
  void SetApparelId(int apparelId) { apparelId_ = apparelId; }
  int GetApparelId() const { return apparelId_; }

 private:
  int apparelType_ = 0;
  int apparelId_ = 0;
};
ENGINE_DI_FACTORY_DECL(AddPlayerPetApparelRequestPackageHolder)

class ApparelAcquiredHandler {
 public:
  using Inject =
      Engine::DI::Deps<ApparelSystem::PetApparelInfoFinder, ApparelSystem::PetApparelBagProtocolHolder,
                       ApparelSystem::UpdatePetApparelBagQueueCommand, IncreaseTreasureHandler,
                       ApparelSystem::OpenSelectPetNewApparelHintHandler>;
  ApparelAcquiredHandler(
      std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
      std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> petApparelBag,
      std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBag,
      std::shared_ptr<IncreaseTreasureHandler> increaseTreasureHandler,
      std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> apparelHintHandler);
  void RegisterOnAcquiredEvent(std::function<void()> action) { onAcquired_ = std::move(action); }
  void RegisterOnExchangedEvent(std::function<void()> action) { onExchanged_ = std::move(action); }
  // The amount is not used: one apparel is granted.
  void AcquiredApparel(int petId, int apparelId, int amount);
  // The cat's bag is read again first, then the ownership check.
  void AcquiredApparel(int petId, const ApparelSystem::PetApparelDefine& apparelDefine);
  // Owned: the exchanged action. Otherwise the grant, ending in the acquired action.
  void OnUpdateFinishedAcquireApparel(int petId, const ApparelSystem::PetApparelDefine& apparelDefine);

 private:
  std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder_;
  std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> petApparelBagProtocolHolder_;
  std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand_;
  std::shared_ptr<IncreaseTreasureHandler> increaseTreasureHandler_;
  std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> openSelectPetNewApparelHintHandler_;
  std::function<void()> onAcquired_ = [] {};
  std::function<void()> onExchanged_ = [] {};
  Engine::Subscription bagSubscription_;
};
ENGINE_DI_FACTORY_DECL(ApparelAcquiredHandler)

class ApparelExchangeHandler {
 public:
  using Inject = Engine::DI::Deps<ApparelSpecialAwardCardPresenter, GameUI::AddCurrencyHandler>;
  ApparelExchangeHandler(std::shared_ptr<ApparelSpecialAwardCardPresenter> cardPresenter,
                         std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler);
  void RegisterOnExchangeEnd(std::function<void()> action) { onExchangeEnd_ = std::move(action); }
  // The exchanged-apparel card, and the apparel's value granted instead.
  void ExchangeExistingApparel(const ApparelSystem::PetApparelDefine& apparelDefine);

 private:
  std::shared_ptr<ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::function<void()> onExchangeEnd_ = [] {};
};
ENGINE_DI_FACTORY_DECL(ApparelExchangeHandler)

}  // namespace GameLogic::PetRoomSystem
