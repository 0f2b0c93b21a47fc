/*
 * Declares the queued network steps the pet room runs, each built by the container from a command,
 * the account info and one holder. The query steps share one base template, parameterised by the
 * command type and the method that sends the request; each adds only a reply override that fills
 * its holder. The experience step works the other way round: its holder is the input, read when
 * the step executes, and nothing is written back. A screen or initializer that needs the fetched
 * values reads them from the holders, not from the steps.
 */
#pragma once
// The pet room's loading steps: room info, server info, the cat list and the owned background objects.
#include <memory>

#include "engine/container/deps.h"
#include "network/commands/account_commands.h"
#include "network/commands/pet_commands.h"
#include "network/commands/room_object_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameNetwork {
// An incomplete type is enough in this header, since a shared_ptr member can be moved and
// destroyed without the class definition. The cpp calls the setters and so needs the full types.
class GetServerInfoProtocolHolder;
}  // namespace GameNetwork

namespace GameLogic::FacilitySystem {
class GetPlayerOwnedBGObjectInfoProtocolHolder;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::PetRoomSystem {

class GetPetRoomInfoProtocolHolder;
class IncreasePetLevelHolder;

using GameNetwork::AccountInfo;
using GameNetwork::PlayerRequestQueueCommand;

// GetPetRoomInfo: the room's level and experience into the room-info holder.
class GetPetRoomInfoQueueCommand
    : public PlayerRequestQueueCommand<GameNetwork::GetPetRoomInfoCommand,
                                       &GameNetwork::GetPetRoomInfoCommand::SendGetPetRoomInfoProtocol> {
 public:
  using Inject =
      Engine::DI::Deps<GameNetwork::GetPetRoomInfoCommand, AccountInfo, GetPetRoomInfoProtocolHolder>;
  // The parameters follow the order of the Inject list above, so a new dependency goes into both
  // at the same position.
  GetPetRoomInfoQueueCommand(std::shared_ptr<GameNetwork::GetPetRoomInfoCommand> command,
                             std::shared_ptr<AccountInfo> accountInfo,
                             std::shared_ptr<GetPetRoomInfoProtocolHolder> holder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)), holder_(std::move(holder)) {}

 protected:
  // Passes Level and CurrentEXP to the holder in one call, so the pair always comes from the same
  // reply.
  void OnReply_(std::shared_ptr<Reply> reply) override;

 private:
  // The destination of the reply, shared with whoever reads the room's level and experience.
  std::shared_ptr<GetPetRoomInfoProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetPetRoomInfoQueueCommand)

// AddPetRoomEXP with the levels the selected cat gained; the answer's values are not kept (the room info
// is read again afterwards).
class AddPetRoomEXPQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AddPetRoomEXPCommand, AccountInfo, IncreasePetLevelHolder>;
  // Takes an amount holder where the query steps take a result holder. Nothing is read from it
  // here; the constructor only stores the pointers.
  AddPetRoomEXPQueueCommand(std::shared_ptr<GameNetwork::AddPetRoomEXPCommand> command,
                            std::shared_ptr<AccountInfo> accountInfo,
                            std::shared_ptr<IncreasePetLevelHolder> increasePetLevelHolder)
      : command_(std::move(command)),
        accountInfo_(std::move(accountInfo)),
        increasePetLevelHolder_(std::move(increasePetLevelHolder)) {}
  // Overridden directly because this step needs a second argument, the experience amount, besides
  // the player id. The override must lead to End_, which here happens in the answer callback.
  void ExecuteCommand() override;

 private:
  // Sends the request and hands back the subscription that the step stores while it waits.
  std::shared_ptr<GameNetwork::AddPetRoomEXPCommand> command_;
  // Supplies the player id text at execution time, so the id has to be known before the step runs.
  std::shared_ptr<AccountInfo> accountInfo_;
  // An input, not a destination: the amount it holds when the step executes is what gets sent.
  std::shared_ptr<IncreasePetLevelHolder> increasePetLevelHolder_;
};
ENGINE_DI_FACTORY_DECL(AddPetRoomEXPQueueCommand)

// GetServerInfo: the server's version text for the settings panel.
class GetServerInfoQueueCommand
    : public PlayerRequestQueueCommand<GameNetwork::GetServerInfoCommand,
                                       &GameNetwork::GetServerInfoCommand::SendGetServerInfoCommandProtocol> {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetServerInfoCommand, AccountInfo,
                                  GameNetwork::GetServerInfoProtocolHolder>;
  // Same shape as the room-info step: command and account go to the base, and only the holder
  // stays in this class.
  GetServerInfoQueueCommand(std::shared_ptr<GameNetwork::GetServerInfoCommand> command,
                            std::shared_ptr<AccountInfo> accountInfo,
                            std::shared_ptr<GameNetwork::GetServerInfoProtocolHolder> holder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)), holder_(std::move(holder)) {}

 protected:
  // Copies ServerVersion alone; other fields of the reply, if any, are dropped.
  void OnReply_(std::shared_ptr<Reply> reply) override;

 private:
  // Lives in the GameNetwork namespace, unlike the room's own holders, hence the qualified name.
  std::shared_ptr<GameNetwork::GetServerInfoProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetServerInfoQueueCommand)

// GetPlayerOwnedBGObjectInfo: the owned background objects into their holder.
class GetPlayerOwnedBGObjectInfoQueueCommand
    : public PlayerRequestQueueCommand<
          GameNetwork::GetPlayerOwnedBGObjectInfoCommand,
          &GameNetwork::GetPlayerOwnedBGObjectInfoCommand::SendGetPlayerOwnedBGObjectInfoProtocol> {
 public:
  using Holder = FacilitySystem::GetPlayerOwnedBGObjectInfoProtocolHolder;
  using Inject = Engine::DI::Deps<GameNetwork::GetPlayerOwnedBGObjectInfoCommand, AccountInfo, Holder>;
  // Holder is an alias for a facility-system type, so this step writes outside the pet room's own
  // namespace.
  GetPlayerOwnedBGObjectInfoQueueCommand(
      std::shared_ptr<GameNetwork::GetPlayerOwnedBGObjectInfoCommand> command,
      std::shared_ptr<AccountInfo> accountInfo, std::shared_ptr<Holder> holder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)), holder_(std::move(holder)) {}

 protected:
  // Hands over the reply's AmountInfos as one whole, without filtering or merging on this side.
  void OnReply_(std::shared_ptr<Reply> reply) override;

 private:
  // Must be the same object the facility code reads, otherwise the fetched objects never reach it.
  std::shared_ptr<Holder> holder_;
};
// Pairs with the ENGINE_DI_FACTORY line of the same class in the cpp; a new step needs both lines.
ENGINE_DI_FACTORY_DECL(GetPlayerOwnedBGObjectInfoQueueCommand)

}  // namespace GameLogic::PetRoomSystem
