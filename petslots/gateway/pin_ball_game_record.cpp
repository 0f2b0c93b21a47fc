/*
 * Turns either pin-ball record reply into one set of totals. The queued request hands its reply to
 * the holder, and the overload for an added record fills the same three fields, so the reply
 * stored last decides what the getters return.
 */
#include "petslots/gateway/pin_ball_game_record.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/queued/player_request_queue_command_define.h"

namespace GameNetwork {

// The feature's player-request steps are compiled here.
template class PlayerRequestQueueCommand<GetPinBallGameRecordCommand,
                                         &GetPinBallGameRecordCommand::SendGetPinBallGameRecordProtocol>;

}  // namespace GameNetwork

namespace GameLogic::PetSlotSystem {

void PinBallGameRecordProtocolHolder::SetPackage(
    const GameNetwork::GetPinBallGameRecordResultPackage& package) {
  // Filled by position: balls, fish cups, golden cups. All three are ints, so a swapped pair would
  // still compile.
  data_ = {package.CurrentBallCount, package.CurrentFishCupCount, package.CurrentGoldenCupCount};
}

void PinBallGameRecordProtocolHolder::SetPackage(
    const GameNetwork::AddPinBallGameRecordResultPackage& package) {
  data_ = {package.CurrentBallCount, package.CurrentFishCupCount, package.CurrentGoldenCupCount};
}

void GetPinBallGameRecordQueueCommand::OnReply_(std::shared_ptr<Reply> reply) { holder_->SetPackage(*reply); }

ENGINE_DI_FACTORY(PinBallGameRecordProtocolHolder)
ENGINE_DI_FACTORY(GetPinBallGameRecordQueueCommand)

}  // namespace GameLogic::PetSlotSystem
