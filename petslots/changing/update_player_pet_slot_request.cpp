/*
 * Chains two network commands for a slot change: the cat list is requested from the callback of
 * the slot answer, and the end action runs from the callback of the list answer. Whoever listens
 * for the end therefore finds the new list already stored.
 */
#include "petslots/changing/update_player_pet_slot_request.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "petroom/get_player_pet_list_protocol_holder.h"

namespace GameLogic::PetSlotSystem {

UpdatePlayerPetSlotCommandTrigger::UpdatePlayerPetSlotCommandTrigger(
    std::shared_ptr<GameNetwork::UpdatePlayerPetSlotCommand> updateCommand,
    std::shared_ptr<GameNetwork::GetPlayerPetListCommand> listCommand,
    std::shared_ptr<UpdatePlayerPetSlotRequestPackageHolder> request,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : updateCommand_(std::move(updateCommand)),
      listCommand_(std::move(listCommand)),
      request_(std::move(request)),
      petList_(std::move(petList)),
      accountInfo_(std::move(accountInfo)) {}

void UpdatePlayerPetSlotCommandTrigger::Execute() {
  // Cat and slot are read from the holder at this point, so both must be set before Execute.
  updateAnswer_ = updateCommand_->SendUpdatePlayerPetSlotProtocol(
      accountInfo_->PlayerIdText(), request_->GetPetID(), request_->GetSlot(),
      [this](std::shared_ptr<GameNetwork::UpdatePlayerPetSlotResultPackage>) {
        // Requested only after the slot answer, so that the list is not fetched ahead of the
        // change.
        listAnswer_ = listCommand_->SendGetPlayerPetListProtocol(
            accountInfo_->PlayerIdText(),
            [this](std::shared_ptr<GameNetwork::GetPlayerPetListResultPackage> answer) {
              // Stored before the end action, which may start the next request or read the list.
              petList_->SetPetList(*answer);
              onEnd_.Invoke();
            });
      });
}

ENGINE_DI_FACTORY(UpdatePlayerPetSlotRequestPackageHolder)
ENGINE_DI_FACTORY(UpdatePlayerPetSlotCommandTrigger)

}  // namespace GameLogic::PetSlotSystem
