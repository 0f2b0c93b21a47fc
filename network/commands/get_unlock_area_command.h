#pragma once
// Loading step: reads the player's room areas and opens that many areas of the room.
#include <memory>

#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"

namespace GameLogic::FacilitySystem {
class IAreaUnLockInitializer;
class GetPlayerRoomAreaInfoHolder;
}  // namespace GameLogic::FacilitySystem

namespace GameNetwork {

class AccountInfo;
class GetPlayerRoomAreaInfoCommand;
struct GetPlayerRoomAreaInfoResultPackage;

class GetUnlockAreaCommand : public DeferredQueuedCommand {
 public:
  using GetPlayerRoomAreaInfoHolder = GameLogic::FacilitySystem::GetPlayerRoomAreaInfoHolder;
  using IAreaUnLockInitializer = GameLogic::FacilitySystem::IAreaUnLockInitializer;
  using Inject = Engine::DI::Deps<GetPlayerRoomAreaInfoCommand, AccountInfo, GetPlayerRoomAreaInfoHolder,
                                  IAreaUnLockInitializer>;
  GetUnlockAreaCommand(std::shared_ptr<GetPlayerRoomAreaInfoCommand> getPlayerRoomAreaInfoCommand,
                       std::shared_ptr<AccountInfo> account,
                       std::shared_ptr<GetPlayerRoomAreaInfoHolder> getPlayerRoomAreaInfoHolder,
                       std::shared_ptr<IAreaUnLockInitializer> areaUnLockInitializer)
      : getPlayerRoomAreaInfoCommand_(std::move(getPlayerRoomAreaInfoCommand)),
        account_(std::move(account)),
        getPlayerRoomAreaInfoHolder_(std::move(getPlayerRoomAreaInfoHolder)),
        areaUnLockInitializer_(std::move(areaUnLockInitializer)) {}

  // Sends "GetPlayerRoomAreaInfo" for the account's player; the step ends with the answer.
  void ExecuteCommand() override;
  // Stores the areas, unlocks one area per record held, then ends the step.
  void TriggerEndOfExecution(const std::shared_ptr<GetPlayerRoomAreaInfoResultPackage>& answer);

 private:
  std::shared_ptr<GetPlayerRoomAreaInfoCommand> getPlayerRoomAreaInfoCommand_;
  std::shared_ptr<AccountInfo> account_;
  std::shared_ptr<GetPlayerRoomAreaInfoHolder> getPlayerRoomAreaInfoHolder_;
  std::shared_ptr<IAreaUnLockInitializer> areaUnLockInitializer_;
};
ENGINE_DI_FACTORY_DECL(GetUnlockAreaCommand)

}  // namespace GameNetwork
