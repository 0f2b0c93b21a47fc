#include "petslots/gateway/pin_ball_game_record.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"

namespace GameLogic::PetSlotSystem {

void PinBallGameRecordProtocolHolder::SetPackage(
    const GameNetwork::GetPinBallGameRecordResultPackage& package) {
  data_ = {package.CurrentBallCount, package.CurrentFishCupCount, package.CurrentGoldenCupCount};
}

void PinBallGameRecordProtocolHolder::SetPackage(
    const GameNetwork::AddPinBallGameRecordResultPackage& package) {
  data_ = {package.CurrentBallCount, package.CurrentFishCupCount, package.CurrentGoldenCupCount};
}

ENGINE_DI_FACTORY(PinBallGameRecordProtocolHolder)
ENGINE_DI_FACTORY(GetPinBallGameRecordQueueCommand)

}  // namespace GameLogic::PetSlotSystem
