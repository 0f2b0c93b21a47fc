#include "facilities/facility_queue_commands.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

void AddPlayerSceneObjectQueueCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendAddPlayerSceneObjectProtocol(accountInfo_->PlayerIdText(), objectId_,
                                                                   [this](const auto&) { End_(); });
}

ENGINE_DI_FACTORY(GetPlayerOwnedFacilityInfoQueueCommand)
ENGINE_DI_FACTORY(GetPlayerAreaSlotInfoQueueCommand)
ENGINE_DI_FACTORY(AddPlayerSceneObjectQueueCommand)

}  // namespace GameLogic::FacilitySystem
