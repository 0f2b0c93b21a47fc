#pragma once
// Grants of the treasure boxes, announcements and achievements: coins, diamonds and items through
// "AddTreasureAward", yarn and silver vine through the currency grant; one acquired answer each.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class AccountInfo;
class AddPlayerSceneObjectCommand;
class AddTreasureAwardCommand;
class UpdateCurrencyDisplayQueueCommand;
struct TreasureAward;
}  // namespace GameNetwork
namespace GameUI {
class AddCurrencyHandler;
class SimpleTipViewPresenter;
}  // namespace GameUI
namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameLogic::ApparelSystem {
class NewApparelHintStatusHandler;
class UpdatePetApparelBagQueueCommand;
struct PetApparelDefine;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}
namespace GameLogic::FacilitySystem {
class GetPlayerOwnedFacilityInfoQueueCommand;
class NewFacilityHintHandler;
class PlayerOwnedFacilityInfoInitializer;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::PetRoomSystem {

class ApparelAcquiredHandler;
class ApparelExchangeHandler;
class ApparelSpecialAwardCardPresenter;

class IncreaseTreasureHandler {
 public:
  using Inject =
      Engine::DI::Deps<GameNetwork::AddTreasureAwardCommand, GameNetwork::UpdateCurrencyDisplayQueueCommand,
                       GameUI::AddCurrencyHandler, GameNetwork::AccountInfo,
                       ApparelSystem::NewApparelHintStatusHandler,
                       ApparelSystem::UpdatePetApparelBagQueueCommand, PetSlotSystem::ISelectPetContent,
                       GameUI::SimpleTipViewPresenter, GameFramework::LocalizationTextHandler>;
  IncreaseTreasureHandler(
      std::shared_ptr<GameNetwork::AddTreasureAwardCommand> addTreasureAwardCommand,
      std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplay,
      std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
      std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBag,
      std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
      std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler);
  // The one finished action (replaces the earlier one).
  void RegisterIncreasedFinishedEvent(std::function<void()> action) {
    onIncreasedFinished_ = std::move(action);
  }
  // Finished once the shown currencies were refreshed from the server.
  void SendIncreaseCreditRequest(int amount);
  void SendIncreaseDiamondRequest(int amount);
  // Finished as soon as the answer arrives.
  void SendIncreaseItemRequest(int itemKind, int amount);
  // Through the currency grant, finished after its refresh.
  void SendIncreaseYarnRequest(int amount);
  void SendIncreaseSilverVineRequest(int amount);
  // The apparel to the cat; then the selected cat's bag is read again and the grant finishes. A refusal
  // (the cat owns it or is not the player's) is logged, told in a notice and finishes unaccepted, with no
  // new-apparel mark.
  void SendIncreaseApparelToCat(int petId, int apparelType, int apparelId, int amount);
  void SendIncreaseApparelRequest(int petId, int apparelType, int apparelId, int amount) {
    SendIncreaseApparelToCat(petId, apparelType, apparelId, amount);
  }
  // Whether the server accepted the last grant that finished (only an apparel can be refused).
  bool IsLastGrantAccepted() const { return isLastGrantAccepted_; }

 private:
  void Send_(const GameNetwork::TreasureAward& award, std::function<void()> onAnswer);
  void RefreshThenFinish_();
  void Finish_() { onIncreasedFinished_(); }

  std::shared_ptr<GameNetwork::AddTreasureAwardCommand> addTreasureAwardCommand_;
  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::function<void()> onIncreasedFinished_ = [] {};
  bool isLastGrantAccepted_ = true;
  bool lastAnswerResult_ = true;
  Engine::Subscription answerSubscription_;
  Engine::Subscription displaySubscription_;
  Engine::Subscription bagSubscription_;
};
ENGINE_DI_FACTORY_DECL(IncreaseTreasureHandler)

// The one facade the granting features call; every grant ends in the acquired action.
class AwardAcquiredHandler {
 public:
  using Inject =
      Engine::DI::Deps<IncreaseTreasureHandler, FacilitySystem::NewFacilityHintHandler,
                       GameNetwork::AddPlayerSceneObjectCommand,
                       FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand,
                       FacilitySystem::PlayerOwnedFacilityInfoInitializer, GameNetwork::AccountInfo,
                       ApparelAcquiredHandler, ApparelExchangeHandler, ApparelSpecialAwardCardPresenter>;
  AwardAcquiredHandler(
      std::shared_ptr<IncreaseTreasureHandler> increaseTreasureHandler,
      std::shared_ptr<FacilitySystem::NewFacilityHintHandler> newFacilityHintHandler,
      std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> addPlayerSceneObjectCommand,
      std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>
          getPlayerOwnedFacilityInfoQueueCommand,
      std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> playerOwnedFacilityInfoInitializer,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<ApparelAcquiredHandler> apparelAcquiredHandler,
      std::shared_ptr<ApparelExchangeHandler> apparelExchangeHandler,
      std::shared_ptr<ApparelSpecialAwardCardPresenter> cardPresenter);
  // Virtual, so that a feature's test can bring its own grant.
  virtual ~AwardAcquiredHandler() = default;
  virtual void RegisterOnIncreasedFinishedEvent(std::function<void()> action) {
    onAcquired_ = std::move(action);
  }
  virtual void AddCoin(int amount);
  virtual void AddDiamond(int amount);
  virtual void AddItem(int itemKind, int amount);
  void AddYarn(int amount);
  void AddSilverVine(int amount);
  // Marks it new, adds it on the server, reads the owned facilities back and re-initializes them; no card.
  virtual void AddFacility(int facilityId);
  // The apparel award card when the grant is accepted, then the acquired action.
  void AcquiredApparel(int petId, const ApparelSystem::PetApparelDefine& apparelDefine);
  // No card: the acquired action only.
  void AcquiredApparel(int petId, int apparelId, int amount);
  // Runs when the apparel turns out to be owned already; the caller then exchanges it.
  void RegisterOnExchangedApparelEvent(std::function<void()> action);
  void ExchangeApparel(const ApparelSystem::PetApparelDefine& apparelDefine);
  // Whether the last award that finished was accepted by the server (a refused apparel was not).
  bool IsLastAwardAccepted() const;

 private:
  // Points the treasure handler's one finished action at this handler's acquired action.
  void Listen_();

  std::shared_ptr<IncreaseTreasureHandler> increaseTreasureHandler_;
  std::shared_ptr<ApparelAcquiredHandler> apparelAcquiredHandler_;
  std::shared_ptr<ApparelExchangeHandler> apparelExchangeHandler_;
  std::shared_ptr<ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::shared_ptr<FacilitySystem::NewFacilityHintHandler> newFacilityHintHandler_;
  std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> addPlayerSceneObjectCommand_;
  std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>
      getPlayerOwnedFacilityInfoQueueCommand_;
  std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> playerOwnedFacilityInfoInitializer_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::function<void()> onAcquired_ = [] {};
  Engine::Subscription facilityAnswerSubscription_;
  Engine::Subscription facilityRefreshSubscription_;
};
ENGINE_DI_FACTORY_DECL(AwardAcquiredHandler)

}  // namespace GameLogic::PetRoomSystem
