#pragma once
// The facilities' loading steps: owned facilities and area slots.
#include <memory>

#include "engine/container/deps.h"
// The container needs the complete types of the whole graph.
#include "network/commands/room_object_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::FacilitySystem {

// GetPlayerOwnedFacilityInfo. Stand-in until its feature lands: ends on the reply (its holder comes with the
// feature).
class GetPlayerOwnedFacilityInfoQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPlayerOwnedFacilityInfoCommand,
          &GameNetwork::GetPlayerOwnedFacilityInfoCommand::SendGetPlayerOwnedFacilityInfoPackage> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetPlayerOwnedFacilityInfoQueueCommand)

// GetPlayerAreaSlotInfo. Stand-in until its feature lands: ends on the reply (its holder comes with the
// feature).
class GetPlayerAreaSlotInfoQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPlayerAreaSlotInfoCommand,
          &GameNetwork::GetPlayerAreaSlotInfoCommand::SendGetInfoPackage> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetPlayerAreaSlotInfoQueueCommand)

}  // namespace GameLogic::FacilitySystem
