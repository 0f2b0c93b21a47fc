/*
 * Sends the facilities' requests and passes the replies to their holders. The two Get commands
 * only say what happens to a reply, while the add command sends its request itself and ends in the
 * answer's callback.
 */
#include "facilities/facility_queue_commands.h"

#include "engine/container/factory.h"
#include "network/queued/player_request_queue_command_define.h"

namespace GameNetwork {

// The feature's player-request steps are compiled here.
template class PlayerRequestQueueCommand<
    GetPlayerOwnedFacilityInfoCommand,
    &GetPlayerOwnedFacilityInfoCommand::SendGetPlayerOwnedFacilityInfoPackage>;
template class PlayerRequestQueueCommand<GetPlayerAreaSlotInfoCommand,
                                         &GetPlayerAreaSlotInfoCommand::SendGetInfoPackage>;

}  // namespace GameNetwork

namespace GameLogic::FacilitySystem {

void GetPlayerOwnedFacilityInfoQueueCommand::OnReply_(std::shared_ptr<Reply> reply) {
  holder_->SetSceneObjectInfo(reply->AmountInfos);
}

void GetPlayerAreaSlotInfoQueueCommand::OnReply_(std::shared_ptr<Reply> reply) {
  holder_->SetAreaSlotInfos(reply->AreaSlotInfos);
}

void AddPlayerSceneObjectQueueCommand::ExecuteCommand() {
  // The callback captures this, so the command has to be alive when the answer comes.
  answerSubscription_ = command_->SendAddPlayerSceneObjectProtocol(
      accountInfo_->PlayerIdText(), objectId_,
      [this](std::shared_ptr<GameNetwork::AddPlayerSceneObjectResultPackage> reply) {
        holder_->SetObjectID(reply->ObjectID);
        holder_->SetTotalAmount(reply->TotalAmount);
        // The step ends only after the holder has both values, so a step that follows can read
        // them.
        End_();
      });
}

ENGINE_DI_FACTORY(GetPlayerOwnedFacilityInfoQueueCommand)
ENGINE_DI_FACTORY(GetPlayerAreaSlotInfoQueueCommand)
ENGINE_DI_FACTORY(AddPlayerSceneObjectQueueCommand)

}  // namespace GameLogic::FacilitySystem
