/*
 * Sends the pet-list request for the current account and, when the answer arrives, passes it to
 * the holder and ends the step.
 */
#include "petroom/get_player_pet_list_queue_command.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "petroom/get_player_pet_list_protocol_holder.h"

namespace GameLogic::PetRoomSystem {

void GetPlayerPetListQueueCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendGetPlayerPetListProtocol(
      accountInfo_->PlayerIdText(),
      [this](std::shared_ptr<GameNetwork::GetPlayerPetListResultPackage> answer) {
        // The holder is filled before End_, so whatever runs once the step ends already finds the
        // new list.
        holder_->SetPetList(*answer);
        End_();
      });
}

ENGINE_DI_FACTORY(GetPlayerPetListQueueCommand)

}  // namespace GameLogic::PetRoomSystem
