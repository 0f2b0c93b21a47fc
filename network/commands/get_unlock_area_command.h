#pragma once
// Loading step: reads the player's room areas and opens that many areas of the room.
#include <memory>

#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"

namespace GameNetwork {

class AccountInfo;
class AreaUnLockInitializer;
class GetPlayerRoomAreaInfoCommand;
class GetPlayerRoomAreaInfoHolder;
class NetProtocolPackage;

class GetUnlockAreaCommand : public DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GetPlayerRoomAreaInfoCommand, AccountInfo, GetPlayerRoomAreaInfoHolder,
                                  AreaUnLockInitializer>;
  GetUnlockAreaCommand(std::shared_ptr<GetPlayerRoomAreaInfoCommand> getPlayerRoomAreaInfoCommand,
                       std::shared_ptr<AccountInfo> account,
                       std::shared_ptr<GetPlayerRoomAreaInfoHolder> getPlayerRoomAreaInfoHolder,
                       std::shared_ptr<AreaUnLockInitializer> areaUnLockInitializer);

  // Sends "GetPlayerRoomAreaInfo" for the account's player; the step ends with the answer.
  void ExecuteCommand() override;
  // Stores the areas, unlocks one area per record held, then ends the step.
  void TriggerEndOfExecution(const std::shared_ptr<NetProtocolPackage>& answer);

 private:
  std::shared_ptr<GetPlayerRoomAreaInfoCommand> getPlayerRoomAreaInfoCommand_;
  std::shared_ptr<AccountInfo> account_;
  std::shared_ptr<GetPlayerRoomAreaInfoHolder> getPlayerRoomAreaInfoHolder_;
  std::shared_ptr<AreaUnLockInitializer> areaUnLockInitializer_;
};
ENGINE_DI_FACTORY_DECL(GetUnlockAreaCommand)

}  // namespace GameNetwork
