#pragma once
// The facilities' request steps: owned facilities, area slots and adding an owned object. Stand-ins: each
// ends on the reply (the replies' holders come with the facilities).
#include <memory>

#include "engine/container/deps.h"
#include "network/commands/room_object_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::FacilitySystem {

// GetPlayerOwnedFacilityInfo.
class GetPlayerOwnedFacilityInfoQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPlayerOwnedFacilityInfoCommand,
          &GameNetwork::GetPlayerOwnedFacilityInfoCommand::SendGetPlayerOwnedFacilityInfoPackage> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetPlayerOwnedFacilityInfoQueueCommand)

// GetPlayerAreaSlotInfo.
class GetPlayerAreaSlotInfoQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPlayerAreaSlotInfoCommand,
          &GameNetwork::GetPlayerAreaSlotInfoCommand::SendGetInfoPackage> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetPlayerAreaSlotInfoQueueCommand)

// AddPlayerSceneObject of one object.
class AddPlayerSceneObjectQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AddPlayerSceneObjectCommand, GameNetwork::AccountInfo>;
  AddPlayerSceneObjectQueueCommand(std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> command,
                                   std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)) {}
  void SetObjectId(int id) { objectId_ = id; }
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> command_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  int objectId_ = 0;
};
ENGINE_DI_FACTORY_DECL(AddPlayerSceneObjectQueueCommand)

}  // namespace GameLogic::FacilitySystem
