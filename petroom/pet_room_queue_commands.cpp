/*
 * Moves server replies into the pet room's holders. The three query commands leave the sending to
 * their shared base and override only the reply step, which copies fields into an injected holder.
 * The experience command differs: it sends its own request and ends itself once the answer comes.
 * The base template's instantiations and the factory registrations sit here too.
 */
#include "petroom/pet_room_queue_commands.h"

#include "engine/container/factory.h"
#include "facilities/background_bag.h"
#include "network/commands/pet_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/queued/player_request_queue_command_define.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/increase_pet_room_level_holders.h"

namespace GameNetwork {

// The feature's player-request steps are compiled here.
template class PlayerRequestQueueCommand<GetPetRoomInfoCommand,
                                         &GetPetRoomInfoCommand::SendGetPetRoomInfoProtocol>;
// The command and method pair has to equal the base class named in the header, because another
// method pointer makes another type.
template class PlayerRequestQueueCommand<GetServerInfoCommand,
                                         &GetServerInfoCommand::SendGetServerInfoCommandProtocol>;
template class PlayerRequestQueueCommand<
    GetPlayerOwnedBGObjectInfoCommand,
    &GetPlayerOwnedBGObjectInfoCommand::SendGetPlayerOwnedBGObjectInfoProtocol>;

}  // namespace GameNetwork

namespace GameLogic::PetRoomSystem {

void GetPetRoomInfoQueueCommand::OnReply_(std::shared_ptr<Reply> reply) {
  holder_->SetPetRoomInfo(reply->Level, reply->CurrentEXP);
}

void GetServerInfoQueueCommand::OnReply_(std::shared_ptr<Reply> reply) {
  holder_->SetServerVersion(reply->ServerVersion);
}

void GetPlayerOwnedBGObjectInfoQueueCommand::OnReply_(std::shared_ptr<Reply> reply) {
  holder_->SetSceneObjectInfo(reply->AmountInfos);
}

void AddPetRoomEXPQueueCommand::ExecuteCommand() {
  // The amount is read when the step runs, not when it is built, so the holder must be filled
  // before then. If it gives 2, the request carries 2.
  const int addExp = increasePetLevelHolder_->GetIncreasePetLevelAmount();
  // The callback ignores the package and only ends the step, so this step stays open until the
  // answer arrives.
  answerSubscription_ = command_->SendAddPetRoomEXPProtocol(
      accountInfo_->PlayerIdText(), addExp,
      [this](std::shared_ptr<GameNetwork::AddPetRoomEXPResultPackage>) { End_(); });
}

ENGINE_DI_FACTORY(GetPetRoomInfoQueueCommand)
ENGINE_DI_FACTORY(AddPetRoomEXPQueueCommand)
ENGINE_DI_FACTORY(GetPetRoomInfoProtocolHolder)
ENGINE_DI_FACTORY(GetServerInfoQueueCommand)
ENGINE_DI_FACTORY(GetPlayerOwnedBGObjectInfoQueueCommand)

}  // namespace GameLogic::PetRoomSystem
