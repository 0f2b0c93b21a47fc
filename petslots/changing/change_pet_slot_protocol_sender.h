#pragma once
// Sends a slot change one request after another: the picked cat to the target slot, then, when the target
// slot held a cat, that cat to the picked cat's old slot (the bag when it came from there).
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "petslots/changing/change_pet_slot_information.h"

namespace GameLogic::PetSlotSystem {

class UpdatePlayerPetSlotCommandTrigger;
class UpdatePlayerPetSlotRequestPackageHolder;

class ChangePetSlotProtocolSender {
 public:
  using Inject = Engine::DI::Deps<UpdatePlayerPetSlotRequestPackageHolder, UpdatePlayerPetSlotCommandTrigger>;
  ChangePetSlotProtocolSender(std::shared_ptr<UpdatePlayerPetSlotRequestPackageHolder> request,
                              std::shared_ptr<UpdatePlayerPetSlotCommandTrigger> trigger);
  // No cat picked: the cancel-send action runs and nothing is sent. Otherwise the received action runs
  // once every request of the change has been answered.
  void SendChangePetSlotProtocol(const ChangePetSlotInformation& information);
  Engine::Subscription RegisterOnCancelSendEvent(std::function<void()> action) {
    return onCancelSend_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnReceivedProtocolEvent(std::function<void()> action) {
    return onReceived_.Register(std::move(action));
  }

 private:
  void Send_(int petId, int slot, std::function<void()> then);
  static constexpr int initializePetNumber_ = -1;
  std::shared_ptr<UpdatePlayerPetSlotRequestPackageHolder> request_;
  std::shared_ptr<UpdatePlayerPetSlotCommandTrigger> trigger_;
  ChangePetSlotInformation information_;
  Engine::SingleListener<> onCancelSend_, onReceived_;
  Engine::Subscription triggerEnd_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotProtocolSender)

}  // namespace GameLogic::PetSlotSystem
