/*
 * Declares a request chain that the container builds and callbacks drive. The caller puts the
 * intimacy gain and the cat's before-level in the shared holders, registers an end event and calls
 * Request. The private methods are the steps that follow. Results come back through the holders,
 * not through the event, which takes no arguments.
 */
#pragma once
// After a game: the selected cat's intimacy gain to the server and, when the cat levelled up, the room's
// experience, the new room info and the slots it unlocks; then the achievement refresh and one end event.
// It also leaves the stars and the room level-up for the room's next performance.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
// Forward declarations suffice, since this header uses the types just as shared pointer targets
// and Inject entries.
class AddPlayerPetIntimacyQueueCommand;
class AddPlayerPetIntimacyProtocolHolder;
}  // namespace GameNetwork
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
class ILockPetSlotFacade;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::AchievementSystem {
class CheckAchievementStatusCommandTrigger;
}

namespace GameLogic::PetRoomSystem {

class AddPetRoomEXPQueueCommand;
class GetPetRoomInfoQueueCommand;
class GetPetRoomInfoProtocolHolder;
class IncreasePetIntimacyHolder;
class IncreasePetLevelHolder;
class IncreasePetRoomLevelHolder;
class IncreasePetStartHolder;
class PetIntimacyInitializer;
class PetRoomStatusModel;
class GetPlayerPetListProtocolHolder;
class IPetRoomModel;

// Keeps no levels, gain or stars of its own: those live in the holders, and the object itself
// stores the end event and the subscriptions of the running chain.
class PetRoomInfoConditionalCommandTrigger {
 public:
  using Inject = Engine::DI::Deps<
      AddPetRoomEXPQueueCommand, GetPetRoomInfoQueueCommand, GetPetRoomInfoProtocolHolder,
      GameNetwork::AddPlayerPetIntimacyQueueCommand, GameNetwork::AddPlayerPetIntimacyProtocolHolder,
      IncreasePetIntimacyHolder, IncreasePetLevelHolder, IncreasePetRoomLevelHolder, IncreasePetStartHolder,
      PetIntimacyInitializer, PetRoomStatusModel, AchievementSystem::CheckAchievementStatusCommandTrigger,
      PetSlotSystem::ISelectPetContent, GetPlayerPetListProtocolHolder, PetSlotSystem::ILockPetSlotFacade,
      IPetRoomModel>;
  // The parameters follow the order of Inject, so the two lists have to change together.
  PetRoomInfoConditionalCommandTrigger(
      std::shared_ptr<AddPetRoomEXPQueueCommand> addPetRoomExpQueueCommand,
      std::shared_ptr<GetPetRoomInfoQueueCommand> getPetRoomInfoQueueCommand,
      std::shared_ptr<GetPetRoomInfoProtocolHolder> getPetRoomInfoProtocolHolder,
      std::shared_ptr<GameNetwork::AddPlayerPetIntimacyQueueCommand> addPlayerPetIntimacyQueueCommand,
      std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> addPlayerPetIntimacyProtocolHolder,
      std::shared_ptr<IncreasePetIntimacyHolder> increasePetIntimacyHolder,
      std::shared_ptr<IncreasePetLevelHolder> increasePetLevelHolder,
      std::shared_ptr<IncreasePetRoomLevelHolder> increasePetRoomLevelHolder,
      std::shared_ptr<IncreasePetStartHolder> increasePetStartHolder,
      std::shared_ptr<PetIntimacyInitializer> petIntimacyInitializer,
      std::shared_ptr<PetRoomStatusModel> petRoomStatusModel,
      std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger>
          checkAchievementStatusCommandTrigger,
      std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
      std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
      std::shared_ptr<PetSlotSystem::ILockPetSlotFacade> lockPetSlotFacade,
      std::shared_ptr<IPetRoomModel> petRoomModel);
  // Replaces the earlier end event; each registration fires at most once.
  void RegisterOnTriggerEndEvent(std::function<void()> action) { onTriggerEndEvent_ = std::move(action); }
  // Starts the chain for the gain and the before-level the caller put in the holders. One chain at a time.
  void Request();

 private:
  // Taken when the pending gain is 0; it sets the result holders and ends in Finish_.
  void RequestWithoutGain_();
  // Works out the cat's level gain, then either goes on to the room requests or skips to EndStep_.
  void OnIntimacyAdded_();
  // Asks for the slot unlock and leads to EndStep_ once that is answered.
  void OnPetRoomInfoReceived_();
  // Here the chains with and without a gained cat level meet. It uses up the cat's level
  // difference, which must still be in the holder on entry.
  void EndStep_();
  // The shared end of both branches of Request.
  void Finish_();

  std::shared_ptr<AddPetRoomEXPQueueCommand> addPetRoomExpQueueCommand_;
  std::shared_ptr<GetPetRoomInfoQueueCommand> getPetRoomInfoQueueCommand_;
  // Read twice in a chain with a gain: in OnIntimacyAdded_ for the room level before, in EndStep_
  // for the level after.
  std::shared_ptr<GetPetRoomInfoProtocolHolder> getPetRoomInfoProtocolHolder_;
  std::shared_ptr<GameNetwork::AddPlayerPetIntimacyQueueCommand> addPlayerPetIntimacyQueueCommand_;
  // Read for the cat's new level after a gain, but written by the chain itself when there is none.
  std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> addPlayerPetIntimacyProtocolHolder_;
  // Request reads the gain from here; this class does not reset it.
  std::shared_ptr<IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  std::shared_ptr<IncreasePetLevelHolder> increasePetLevelHolder_;
  std::shared_ptr<IncreasePetRoomLevelHolder> increasePetRoomLevelHolder_;
  // Overwritten on both branches of Request, and left filled for readers after the end event.
  std::shared_ptr<IncreasePetStartHolder> increasePetStartHolder_;
  std::shared_ptr<PetIntimacyInitializer> petIntimacyInitializer_;
  std::shared_ptr<PetRoomStatusModel> petRoomStatusModel_;
  std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger>
      checkAchievementStatusCommandTrigger_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<PetSlotSystem::ILockPetSlotFacade> lockPetSlotFacade_;
  std::shared_ptr<IPetRoomModel> petRoomModel_;
  // Starts as an empty action, so a chain can end without a registered event.
  std::function<void()> onTriggerEndEvent_ = [] {};
  // The subscriptions are members because an answer may come after the registering method has
  // returned. The callbacks capture this, so the trigger must still exist when they run.
  Engine::Subscription onIntimacyAdded_;
  Engine::Subscription onPetRoomExpAdded_;
  Engine::Subscription onPetRoomInfoReceived_;
  Engine::Subscription onUnlockSlotWithPetRoomLevel_;
};
ENGINE_DI_FACTORY_DECL(PetRoomInfoConditionalCommandTrigger)

}  // namespace GameLogic::PetRoomSystem
