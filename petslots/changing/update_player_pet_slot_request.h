#pragma once
// "UpdatePlayerPetSlot" sent from a held request (cat, slot), followed by "GetPlayerPetList" whose answer
// replaces the cat list; the trigger's end action runs after that answer.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class AccountInfo;
class GetPlayerPetListCommand;
class UpdatePlayerPetSlotCommand;
}  // namespace GameNetwork
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
}

namespace GameLogic::PetSlotSystem {

// The pending request's values.
class UpdatePlayerPetSlotRequestPackageHolder {
 public:
  void SetPetID(int petId) { petID_ = petId; }
  void SetSlot(int slot) { selectedSlot_ = slot; }
  int GetPetID() const { return petID_; }
  int GetSlot() const { return selectedSlot_; }

 private:
  int petID_ = -1;
  int selectedSlot_ = -1;
};
ENGINE_DI_FACTORY_DECL(UpdatePlayerPetSlotRequestPackageHolder)

class UpdatePlayerPetSlotCommandTrigger {
 public:
  using Inject =
      Engine::DI::Deps<GameNetwork::UpdatePlayerPetSlotCommand, GameNetwork::GetPlayerPetListCommand,
                       UpdatePlayerPetSlotRequestPackageHolder, PetRoomSystem::GetPlayerPetListProtocolHolder,
                       GameNetwork::AccountInfo>;
  UpdatePlayerPetSlotCommandTrigger(std::shared_ptr<GameNetwork::UpdatePlayerPetSlotCommand> updateCommand,
                                    std::shared_ptr<GameNetwork::GetPlayerPetListCommand> listCommand,
                                    std::shared_ptr<UpdatePlayerPetSlotRequestPackageHolder> request,
                                    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
                                    std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  // The slot answer is not examined: the list fetched after it is what counts. A failed request shows
  // the connection panel and the end action never runs.
  void Execute();
  Engine::Subscription RegisterOnEndEvent(std::function<void()> action) {
    return onEnd_.Register(std::move(action));
  }

 private:
  std::shared_ptr<GameNetwork::UpdatePlayerPetSlotCommand> updateCommand_;
  std::shared_ptr<GameNetwork::GetPlayerPetListCommand> listCommand_;
  std::shared_ptr<UpdatePlayerPetSlotRequestPackageHolder> request_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  Engine::SingleListener<> onEnd_;
  Engine::Subscription updateAnswer_, listAnswer_;
};
ENGINE_DI_FACTORY_DECL(UpdatePlayerPetSlotCommandTrigger)

}  // namespace GameLogic::PetSlotSystem
