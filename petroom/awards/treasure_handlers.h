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
}
namespace GameLogic::FacilitySystem {
class GetPlayerOwnedFacilityInfoQueueCommand;
class NewFacilityHintHandler;
class PlayerOwnedFacilityInfoInitializer;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::PetRoomSystem {

class IncreaseTreasureHandler {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AddTreasureAwardCommand, GameNetwork::UpdateCurrencyDisplayQueueCommand,
                                  GameUI::AddCurrencyHandler, GameNetwork::AccountInfo>;
  IncreaseTreasureHandler(std::shared_ptr<GameNetwork::AddTreasureAwardCommand> addTreasureAwardCommand,
                          std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplay,
                          std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
                          std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  // The one finished action (replaces the earlier one).
  void RegisterIncreasedFinishedEvent(std::function<void()> action) { onIncreasedFinished_ = std::move(action); }
  // Finished once the shown currencies were refreshed from the server.
  void SendIncreaseCreditRequest(int amount);
  void SendIncreaseDiamondRequest(int amount);
  // Finished as soon as the answer arrives.
  void SendIncreaseItemRequest(int itemKind, int amount);
  // Through the currency grant, finished after its refresh.
  void SendIncreaseYarnRequest(int amount);
  void SendIncreaseSilverVineRequest(int amount);

 private:
  void Send_(const GameNetwork::TreasureAward& award, std::function<void()> onAnswer);
  void RefreshThenFinish_();
  void Finish_() { onIncreasedFinished_(); }

  std::shared_ptr<GameNetwork::AddTreasureAwardCommand> addTreasureAwardCommand_;
  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::function<void()> onIncreasedFinished_ = [] {};
  Engine::Subscription answerSubscription_;
  Engine::Subscription displaySubscription_;
};
ENGINE_DI_FACTORY_DECL(IncreaseTreasureHandler)

// The one facade the granting features call; every grant ends in the acquired action.
class AwardAcquiredHandler {
 public:
  using Inject = Engine::DI::Deps<IncreaseTreasureHandler, FacilitySystem::NewFacilityHintHandler,
                                  GameNetwork::AddPlayerSceneObjectCommand,
                                  FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand,
                                  FacilitySystem::PlayerOwnedFacilityInfoInitializer, GameNetwork::AccountInfo>;
  AwardAcquiredHandler(
      std::shared_ptr<IncreaseTreasureHandler> increaseTreasureHandler,
      std::shared_ptr<FacilitySystem::NewFacilityHintHandler> newFacilityHintHandler,
      std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> addPlayerSceneObjectCommand,
      std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand> getPlayerOwnedFacilityInfoQueueCommand,
      std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> playerOwnedFacilityInfoInitializer,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  void RegisterOnIncreasedFinishedEvent(std::function<void()> action) { onAcquired_ = std::move(action); }
  void AddCoin(int amount);
  void AddDiamond(int amount);
  void AddItem(int itemKind, int amount);
  void AddYarn(int amount);
  void AddSilverVine(int amount);
  // Marks it new, adds it on the server, reads the owned facilities back and re-initializes them; no card.
  void AddFacility(int facilityId);

 private:
  // Points the treasure handler's one finished action at this handler's acquired action.
  void Listen_();

  std::shared_ptr<IncreaseTreasureHandler> increaseTreasureHandler_;
  std::shared_ptr<FacilitySystem::NewFacilityHintHandler> newFacilityHintHandler_;
  std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> addPlayerSceneObjectCommand_;
  std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand> getPlayerOwnedFacilityInfoQueueCommand_;
  std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> playerOwnedFacilityInfoInitializer_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::function<void()> onAcquired_ = [] {};
  Engine::Subscription facilityAnswerSubscription_;
  Engine::Subscription facilityRefreshSubscription_;
};
ENGINE_DI_FACTORY_DECL(AwardAcquiredHandler)

}  // namespace GameLogic::PetRoomSystem
