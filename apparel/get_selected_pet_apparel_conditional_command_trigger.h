#pragma once
// Adds a list of apparel to the selected cat, one request after another, then runs one end action.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "petroom/awards/apparel_award_handlers.h"

namespace GameNetwork {
class AccountInfo;
class AddPlayerPetOwnedApparelsCommand;
class QueuedCommandSequenceTrigger;
}  // namespace GameNetwork

namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}

namespace GameLogic::ApparelSystem {

class GetSelectedPetApparelConditionalCommandTrigger {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::QueuedCommandSequenceTrigger, PetSlotSystem::ISelectPetContent,
                                  GameNetwork::AccountInfo, GameNetwork::AddPlayerPetOwnedApparelsCommand>;
  GetSelectedPetApparelConditionalCommandTrigger(
      std::shared_ptr<GameNetwork::QueuedCommandSequenceTrigger> queuedCommandSequenceTrigger,
      std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand> addPlayerPetOwnedApparelsCommand);
  virtual ~GetSelectedPetApparelConditionalCommandTrigger() = default;
  // The apparel the next request adds, in order.
  virtual void IncreasePlayerPetApparel(
      std::vector<PetRoomSystem::AddPlayerPetApparelRequestPackageHolder> list) {
    allPetApparel_ = std::move(list);
  }
  // Replaces the one end action.
  virtual void RegisterOnTriggerEndEvent(std::function<void()> action) {
    onTriggerEndEvent_ = std::move(action);
  }
  // One add step per entry; an empty list ends at once (the chain would never start, so never end).
  virtual void Request();

 private:
  std::shared_ptr<GameNetwork::QueuedCommandSequenceTrigger> queuedCommandSequenceTrigger_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand> addPlayerPetOwnedApparelsCommand_;
  std::vector<PetRoomSystem::AddPlayerPetApparelRequestPackageHolder> allPetApparel_;
  std::function<void()> onTriggerEndEvent_ = [] {};
  Engine::Subscription endSubscription_;
};
ENGINE_DI_FACTORY_DECL(GetSelectedPetApparelConditionalCommandTrigger)

}  // namespace GameLogic::ApparelSystem
