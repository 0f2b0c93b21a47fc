/*
 * Declares three queue commands that each turn one server request into data kept in a holder. The
 * two Get commands give PlayerRequestQueueCommand their request class and its send method as
 * template arguments and add only the handling of the reply. The add command derives from
 * DeferredQueuedCommand instead, because its request also needs an object id, which has to be set
 * before the run.
 */
#pragma once
// The facilities' request steps: owned facilities, the area slots and adding an owned object, each keeping
// its reply in its holder.
#include <memory>

#include "engine/container/deps.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/owned_scene_objects.h"
#include "network/commands/room_object_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::FacilitySystem {

// GetPlayerOwnedFacilityInfo: the owned facilities into their holder.
class GetPlayerOwnedFacilityInfoQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPlayerOwnedFacilityInfoCommand,
          &GameNetwork::GetPlayerOwnedFacilityInfoCommand::SendGetPlayerOwnedFacilityInfoPackage> {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetPlayerOwnedFacilityInfoCommand, GameNetwork::AccountInfo,
                                  GetPlayerOwnedFacilityInfoProtocolHolder>;
  // The request command and the account go to the base; only the holder is kept here, for
  // OnReply_.
  GetPlayerOwnedFacilityInfoQueueCommand(
      std::shared_ptr<GameNetwork::GetPlayerOwnedFacilityInfoCommand> command,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GetPlayerOwnedFacilityInfoProtocolHolder> holder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)), holder_(std::move(holder)) {}

 protected:
  // Passes on the reply's AmountInfos; the reply must not be null.
  void OnReply_(std::shared_ptr<Reply> reply) override;

 private:
  std::shared_ptr<GetPlayerOwnedFacilityInfoProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerOwnedFacilityInfoQueueCommand)

// GetPlayerAreaSlotInfo: the area slots into their holder.
class GetPlayerAreaSlotInfoQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPlayerAreaSlotInfoCommand,
          &GameNetwork::GetPlayerAreaSlotInfoCommand::SendGetInfoPackage> {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetPlayerAreaSlotInfoCommand, GameNetwork::AccountInfo,
                                  GetPlayerAreaSlotInfoProtocolHolder>;
  // The parameters stand in the order of the Inject list above, and the two have to be changed
  // together.
  GetPlayerAreaSlotInfoQueueCommand(std::shared_ptr<GameNetwork::GetPlayerAreaSlotInfoCommand> command,
                                    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                                    std::shared_ptr<GetPlayerAreaSlotInfoProtocolHolder> holder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)), holder_(std::move(holder)) {}

 protected:
  // Passes on the reply's AreaSlotInfos, to the type of holder that
  // GetPlayerAreaSlotInfoInitializer reads when it fills the areas.
  void OnReply_(std::shared_ptr<Reply> reply) override;

 private:
  std::shared_ptr<GetPlayerAreaSlotInfoProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerAreaSlotInfoQueueCommand)

// AddPlayerSceneObject of one object (a facility or a background object); the answer's id and total go to
// the shared holder.
class AddPlayerSceneObjectQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AddPlayerSceneObjectCommand, GameNetwork::AccountInfo,
                                  AddPlayerSceneObjectProtocolHolder>;
  AddPlayerSceneObjectQueueCommand(std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> command,
                                   std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                                   std::shared_ptr<AddPlayerSceneObjectProtocolHolder> holder)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)), holder_(std::move(holder)) {}
  // The id the next run adds.
  void SetObjectId(int id) { objectId_ = id; }
  // Reads the player's id and objectId_ when it runs, so a SetObjectId after that counts for the
  // next run only.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> command_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<AddPlayerSceneObjectProtocolHolder> holder_;
  // Kept between runs: after SetObjectId(1003) each run asks for 1003 until another id is set. If
  // none was set, 0 is sent.
  int objectId_ = 0;
};
ENGINE_DI_FACTORY_DECL(AddPlayerSceneObjectQueueCommand)

}  // namespace GameLogic::FacilitySystem
